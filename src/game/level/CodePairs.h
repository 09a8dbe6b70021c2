#pragma once

#include <string_view>
#include <vector>

/// A fruit code and a number that goes with it: the drops of an order, a weight, or a chance.
struct CodePair {
  int code = 0;
  int amount = 0;
};

/// These throw an Error that names `cell`, the place that the text comes from.
int ParseFruitCode(std::string_view cell, std::string_view text);
/// Reads "101_12,203_8". Blank text holds no pairs.
std::vector<CodePair> ParseCodePairs(std::string_view cell, std::string_view text);
[[noreturn]] void ThrowBadCell(std::string_view cell, std::string_view text, std::string_view problem);
