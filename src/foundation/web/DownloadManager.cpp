/*
 * Loads textures and texts from the web through static calls, each of which starts a routine on
 * the singleton. The routine awaits its request and then calls back with a success flag and the
 * result, so failures arrive by the same path as successes.
 */
#include "foundation/web/DownloadManager.h"

#include <utf8cpp/utf8.h>

#include "engine/core/Base64.h"
#include "engine/net/WebCall.h"
#include "engine/render/Texture.h"

namespace DaxUtils {

using namespace engine;

void DownloadManager::LoadTexture(std::string url, TextureCallback callback) {
  DownloadManager& manager = Instance();
  manager.StartRoutine(manager.FetchTexture(std::move(url), std::move(callback)));
}

void DownloadManager::LoadText(std::string url, TextCallback callback) {
  DownloadManager& manager = Instance();
  manager.StartRoutine(manager.FetchText(std::move(url), std::move(callback)));
}

std::string DownloadManager::ConvertBase64String(std::string_view base64Str) const {
  const auto bytes = FromBase64(base64Str);
  if (!bytes) LogError("ConvertBase64String: the text is not base64");
  // Bytes that decode but are not valid UTF-8 are no error here: the invalid sequences become
  // replacement characters.
  return bytes ? utf8::replace_invalid(*bytes) : "";
}

Routine DownloadManager::FetchTexture(std::string url, TextureCallback callback) {
  const WebResponse response = co_await WebCall(WebRequest::Get(url));
  // A response that arrives but does not decode counts as a failure too, so the flag and the
  // pointer agree.
  const Texture* picture = response.ok() ? Texture::Decode(response.body) : nullptr;
  callback(picture != nullptr, picture);
}

Routine DownloadManager::FetchText(std::string url, TextCallback callback) {
  constexpr float kTimeLimit = 5;
  WebRequest request = WebRequest::Get(url);
  request.timeout = kTimeLimit;
  const WebResponse response = co_await WebCall(request);
  if (!response.ok()) LogError(response.error);
  // The conditional makes a temporary string that ends with this statement, so a callback that
  // wants the text later must copy it.
  callback(response.ok(), response.ok() ? response.body : "");
}

}  // namespace DaxUtils
