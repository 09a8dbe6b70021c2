#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace DaxUtils {

/// Named files that travel as one. It is data only: `Texture::Decode` and `AudioClip::Decode` take what it holds.
///
/// The format is the line "ZEFARO BUNDLE 1", then for each file the line "SIZE NAME" and that many bytes.
class AssetBundle {
 public:
  /// Nothing when the bytes are not a whole bundle.
  static std::optional<AssetBundle> Parse(std::string_view bytes);

  /// The bytes of each file, by name.
  const std::map<std::string, std::string>& files() const { return mFiles; }

 private:
  std::map<std::string, std::string> mFiles;
};

}  // namespace DaxUtils
