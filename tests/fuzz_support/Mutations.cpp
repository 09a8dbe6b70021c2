/*
 * Makes small random changes to a text, steered entirely by the random source passed in, so equal
 * seeds repeat them. Mutate either edits a few bytes or hands over to PushNumberToEdge, which
 * swaps one number for a value at the limit of some type.
 */
#include "fuzz_support/Mutations.h"

#include <vector>

namespace fuzz {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kEdges[] = {
    "0",    "-1",    "2147483647", "-2147483648", "2147483648", "9223372036854775807", "-9223372036854775808",
    "3e38", "-3e38", "1e300",      "1e-45",       "nan"};
constexpr int kLongestPiece = 24;

std::size_t Below(std::size_t count, engine::RandomSource& chance) { return chance.Int(0, static_cast<int>(count)); }

}  // namespace

void PushNumberToEdge(std::string& text, engine::RandomSource& chance) {
  std::vector<std::pair<std::size_t, std::size_t>> numbers;
  // Collects each run of digits with a minus sign directly before it, so "x-12.5" yields -12 and
  // 5.
  for (std::size_t end = 0, begin; (begin = text.find_first_of(kDigits, end)) != text.npos;) {
    end = std::min(text.find_first_not_of(kDigits, begin), text.size());
    if (begin > 0 && text[begin - 1] == '-') --begin;
    numbers.emplace_back(begin, end - begin);
  }
  // A text without digits is left as it is, since there would be nothing to pick from.
  if (numbers.empty()) return;
  const auto [begin, length] = numbers[Below(numbers.size(), chance)];
  text.replace(begin, length, kEdges[Below(std::size(kEdges), chance)]);
}

void Mutate(std::string& text, std::string_view other, engine::RandomSource& chance) {
  const std::size_t place = Below(text.size(), chance);
  const std::size_t length = 1 + Below(kLongestPiece, chance);
  // Four of the six outcomes edit bytes; the other two fall to default, so a number is changed one
  // time in three.
  switch (chance.Int(0, 6)) {
    case 0: text.replace(place, 1, 1, static_cast<char>(chance.Bits())); break;
    case 1: text.erase(place, length); break;
    case 2: text.insert(place, text.substr(place, length)); break;
    case 3: text.insert(place, other.substr(Below(other.size(), chance), length)); break;
    default: PushNumberToEdge(text, chance);
  }
}

}  // namespace fuzz
