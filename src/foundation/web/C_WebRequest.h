#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Behaviour.h"
#include "foundation/web/AssetBundle.h"

namespace engine {
class Texture;
}

namespace DaxUtils {

/// Web requests of every kind, each on a routine of its own. It belongs to the current scene, and requests that are
/// still under way when the scene ends are never answered.
class C_WebRequest final : public engine::Behaviour {
 public:
  /// Gets the response whatever the outcome. It lasts only for the call.
  using ResponseAction = engine::Callback<const engine::WebResponse&>;

  /// Made on first use in each scene, on an object named "C_WebRequest".
  static C_WebRequest& Instance();

  void Get(std::string url, ResponseAction actionResult);
  /// A failed download leaves an existing file as it was.
  void DownloadFile(std::string url, std::filesystem::path downloadFilePathAndName, ResponseAction actionResult);
  /// Gives null on an error.
  void GetTexture(std::string url, engine::Callback<const engine::Texture*> actionResult);
  /// Gives null on an error.
  void GetAssetBundle(std::string url, engine::Callback<std::shared_ptr<const AssetBundle>> actionResult);
  /// Calls back only on success.
  void GetAudioClip(std::string url, engine::Callback<const engine::AudioClip*> actionResult,
                    engine::AudioEncoding audioType = engine::AudioEncoding::Any);
  void Post(std::string serverURL, std::vector<engine::FormSection> lstformData, ResponseAction actionResult);
  /// Tells whether the server took the bytes.
  void UploadByPut(std::string url, std::string contentBytes, engine::Callback<bool> actionResult);

 private:
  engine::Routine Send(engine::WebRequest request, ResponseAction actionResult);
};

}  // namespace DaxUtils
