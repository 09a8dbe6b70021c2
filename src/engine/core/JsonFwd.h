#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Members keep the order they were written in.
using Json = nlohmann::ordered_json;

/// Parses text from anywhere; nothing for text that is not JSON or is nested absurdly deep.
std::optional<Json> ParseJson(std::string_view text);
/// Compact text; bytes that are not UTF-8 are replaced rather than refused.
std::string WriteJson(const Json& json);

}  // namespace engine
