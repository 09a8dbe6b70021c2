/*
 * Runs web requests as routines on one behaviour and hands each outcome to a callback. The public
 * requests all end in Send, which awaits the call and then passes the response on. The texture,
 * bundle and audio requests go through Get with a callback that decodes the body before it calls
 * the caller's own, and the upload reduces the response to a success flag.
 */
#include "foundation/web/C_WebRequest.h"

#include "engine/net/WebCall.h"
#include "engine/render/Texture.h"
#include "foundation/singletons/Singleton.h"

namespace DaxUtils {

using namespace engine;

C_WebRequest& C_WebRequest::Instance() {
  Ref<C_WebRequest>& instance = InstanceSlot<C_WebRequest>();
  if (!instance) instance = SceneObject::Create("C_WebRequest").Add<C_WebRequest>();
  return *instance;
}

void C_WebRequest::Get(std::string url, ResponseAction actionResult) {
  StartRoutine(Send(WebRequest::Get(std::move(url)), std::move(actionResult)));
}

void C_WebRequest::DownloadFile(std::string url, std::filesystem::path downloadFilePathAndName,
                                ResponseAction actionResult) {
  StartRoutine(Send(WebRequest::Download(std::move(url), std::move(downloadFilePathAndName)), std::move(actionResult)));
}

void C_WebRequest::GetTexture(std::string url, Callback<const Texture*> actionResult) {
  // Captures a copy of the caller's callback, because the lambda runs after this method has
  // returned.
  const auto decode = [=](const WebResponse& response) {
    actionResult(response.ok() ? Texture::Decode(response.body) : nullptr);
  };
  Get(std::move(url), {this, decode});
}

void C_WebRequest::GetAssetBundle(std::string url, Callback<std::shared_ptr<const AssetBundle>> actionResult) {
  const auto unpack = [=](const WebResponse& response) {
    // A failed request and a body that Parse rejects both end as an empty optional, so the caller
    // sees null for either.
    auto bundle = response.ok() ? AssetBundle::Parse(response.body) : std::nullopt;
    actionResult(bundle ? std::make_shared<AssetBundle>(std::move(*bundle)) : nullptr);
  };
  Get(std::move(url), {this, unpack});
}

void C_WebRequest::GetAudioClip(std::string url, Callback<const AudioClip*> actionResult, AudioEncoding audioType) {
  const auto decode = [=](const WebResponse& response) {
    if (!response.ok()) return;
    // A body that does not decode is dropped as silently as a failed request, so a caller cannot
    // use this callback to learn that the request is over.
    if (const AudioClip* clip = AudioClip::Decode(response.body, url, audioType)) actionResult(clip);
  };
  Get(url, {this, decode});
}

void C_WebRequest::Post(std::string serverURL, std::vector<FormSection> lstformData, ResponseAction actionResult) {
  StartRoutine(Send(WebRequest::PostForm(std::move(serverURL), std::move(lstformData)), std::move(actionResult)));
}

void C_WebRequest::UploadByPut(std::string url, std::string contentBytes, Callback<bool> actionResult) {
  const auto report = [=](const WebResponse& response) { actionResult(response.ok()); };
  StartRoutine(Send(WebRequest::Put(std::move(url), std::move(contentBytes), /*contentType=*/""), {this, report}));
}

// Takes both parameters by value because the coroutine outlives the call that starts it.
// References to the caller's arguments would dangle once it resumes after the await.
Routine C_WebRequest::Send(WebRequest request, ResponseAction actionResult) {
  const WebResponse response = co_await WebCall(std::move(request));
  actionResult(response);
}

}  // namespace DaxUtils
