/*
 * Splits a bundle into named byte strings by consuming the input view from the front: the
 * signature, then a header line and its bytes for each file until nothing is left.
 */
#include "foundation/web/AssetBundle.h"

#include <charconv>

namespace DaxUtils {

std::optional<AssetBundle> AssetBundle::Parse(std::string_view bytes) {
  constexpr std::string_view kSignature = "ZEFARO BUNDLE 1\n";
  if (!bytes.starts_with(kSignature)) return std::nullopt;
  bytes.remove_prefix(kSignature.size());

  AssetBundle bundle;
  while (!bytes.empty()) {
    const std::size_t lineEnd = bytes.find('\n');
    if (lineEnd == bytes.npos) return std::nullopt;
    const std::string_view line = bytes.substr(0, lineEnd);
    bytes.remove_prefix(lineEnd + 1);

    std::size_t size = 0;
    const auto [afterSize, error] = std::from_chars(line.data(), line.data() + line.size(), size);
    // The newline still follows the line, so afterSize can be read even when the digits fill it.
    // The size check matters because substr would silently shorten a file that was cut off.
    if (error != std::errc{} || *afterSize != ' ' || size > bytes.size()) return std::nullopt;
    // The name is all that follows the first space, so it may hold spaces itself. A repeated name
    // replaces the earlier file.
    bundle.mFiles[{afterSize + 1, line.data() + line.size()}] = bytes.substr(0, size);
    bytes.remove_prefix(size);
  }
  return bundle;
}

}  // namespace DaxUtils
