#pragma once

#include <string>
#include <string_view>

#include "foundation/singletons/SingletonBehaviour.h"

namespace engine {
class Texture;
}

namespace DaxUtils {

/// Loads pictures and texts from the web. Its requests go on across scene changes.
class DownloadManager final : public SingletonBehaviour<DownloadManager> {
 public:
  using TextureCallback = engine::Callback<bool, const engine::Texture*>;
  using TextCallback = engine::Callback<bool, const std::string&>;

  /// Gives true and the picture, or false and null. There is no time limit.
  static void LoadTexture(std::string url, TextureCallback callback);
  /// Gives true and the text; or, after logging the error, false and the empty text. It gives up after 5 seconds.
  static void LoadText(std::string url, TextCallback callback);

  /// The UTF-8 text in standard base64. Text that is not valid is logged as an error and gives the empty text.
  std::string ConvertBase64String(std::string_view base64Str) const;

 private:
  engine::Routine FetchTexture(std::string url, TextureCallback callback);
  engine::Routine FetchText(std::string url, TextCallback callback);
};

}  // namespace DaxUtils
