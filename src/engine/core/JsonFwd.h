#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Members keep the order they were written in.
using Json = nlohmann::ordered_json;

/// Objects and arrays within each other, at most; copying and writing JSON recurse.
constexpr int kDeepestJsonNesting = 64;

/// Parses text from anywhere; nothing for text that is not JSON or is nested more than kDeepestJsonNesting deep.
std::optional<Json> ParseJson(std::string_view text);
/// Where in the text an object or array opens one level too deep, if one does.
std::optional<std::size_t> WhereNestedTooDeep(std::string_view text);
/// Compact text; bytes that are not UTF-8 are replaced rather than refused.
std::string WriteJson(const Json& json);

}  // namespace engine
