/*
 * Reads fruit codes and amounts from the text of a table cell, and throws an Error naming the cell
 * and quoting its text when something does not fit. ParseCodePairs splits the text and passes each
 * code to ParseFruitCode, which leaves the check to FindFruitCode.
 */
#include "game/level/CodePairs.h"

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "foundation/text/StringExtentions.h"

using namespace engine;
using DaxUtils::StringExtentions::ParseNumber;

std::optional<int> FindFruitCode(std::string_view text) {
  const auto code = ParseNumber<int>(text);
  // A code exists if a sprite loads under its number: 101 needs fruits/101.
  if (!code || !Sprite::Load(fmt::format("fruits/{}", *code))) return std::nullopt;
  return code;
}

std::string BadCell(std::string_view cell, std::string_view text, std::string_view problem) {
  return fmt::format("{} {}: {}", cell, Quoted(text), problem);
}

void ThrowBadCell(std::string_view cell, std::string_view text, std::string_view problem) {
  throw Error(BadCell(cell, text, problem));
}

int ParseFruitCode(std::string_view cell, std::string_view text) {
  const auto code = FindFruitCode(text);
  if (!code) ThrowBadCell(cell, text, kNoSuchFruit);
  return *code;
}

std::vector<CodePair> ParseCodePairs(std::string_view cell, std::string_view text) {
  std::vector<CodePair> pairs;
  for (const std::string_view piece : SplitTrimmed(text, ',')) {
    const auto parts = SplitTrimmed(piece, '_');
    // A piece without exactly two parts gets no amount, so 101 and 101_12_3 fail with the same
    // message as 101_-1. An amount of 0 passes.
    const auto amount = parts.size() == 2 ? ParseNumber<int>(parts[1]) : std::nullopt;
    if (!amount || *amount < 0) ThrowBadCell(cell, text, "expected pairs such as 101_12");
    pairs.push_back({ParseFruitCode(cell, parts[0]), *amount});
  }
  return pairs;
}
