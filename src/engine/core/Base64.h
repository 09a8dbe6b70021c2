#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string ToBase64(std::string_view bytes);
/// The bytes of standard base64 text, in which white space is skipped; nothing when it is malformed.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace engine
