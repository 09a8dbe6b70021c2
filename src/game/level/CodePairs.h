#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A fruit code and a number that goes with it: the drops of an order, a weight, or a chance.
struct CodePair {
  int code = 0;
  int amount = 0;
};

/// The code, when a fruit has it.
std::optional<int> FindFruitCode(std::string_view text);
/// What is wrong with the text of `cell`, the place that it comes from.
std::string BadCell(std::string_view cell, std::string_view text, std::string_view problem);

// These throw an Error that names the cell.

int ParseFruitCode(std::string_view cell, std::string_view text);
/// Reads "101_12,203_8". Blank text holds no pairs.
std::vector<CodePair> ParseCodePairs(std::string_view cell, std::string_view text);
[[noreturn]] void ThrowBadCell(std::string_view cell, std::string_view text, std::string_view problem);

inline constexpr std::string_view kNoSuchFruit = "no fruit has this code";
