#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"

namespace DaxUtils::StringExtentions {

/// Only ASCII letters change.
std::string ToLower(std::string_view s);
/// "hELLO" as "Hello".
std::string ToFirstCharUpper(std::string_view s);

/// The parts between separators, the empty ones included; an empty text is one empty part.
std::vector<std::string> Split(std::string_view s, char separator);
/// Rows divided by `split2` of cells divided by `split1`; an empty text has no rows.
std::vector<std::vector<std::string>> Split2DArray(std::string_view s, char split1, char split2);
/// Rows divided by `split1` of cells divided by `split2`.
std::vector<std::vector<std::string>> SplitTwice(std::string_view s, char split1, char split2);

/// The number that is the whole text, but for white space around it; nothing when it is none or is out of range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view s) {
  s = engine::Trim(s);
  if (s.starts_with('+') && !s.starts_with("+-")) s.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), number);
  return error == std::errc{} && end == s.data() + s.size() ? std::optional(number) : std::nullopt;
}

}  // namespace DaxUtils::StringExtentions
