#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The characters of a text. Bytes that are not UTF-8 become the replacement character U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// The inverse of DecodeUtf8. Values that are no characters become the replacement character.
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine
