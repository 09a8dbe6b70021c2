/*
 * Turns numbers, times and ranks into display text. Format chooses a style through WithoutSymbol
 * and puts the sign in front. Both short forms meet in ShortForm, which picks a suffix and leaves
 * the rounding of the scaled part to Fixed.
 */
#include "foundation/text/StringTool.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/text/StringExtentions.h"

namespace DaxUtils::StringTool {
namespace {

// A tier applies from `from` upwards and divides by `unit`. The table must run from large to
// small, because ShortForm takes the first tier that fits.
struct Tier {
  double from;
  double unit;
  char suffix;
};

// Thousands start at 9999, so that nothing below is rounded up to five digits.
constexpr Tier kTiers[] = {{1e12, 1e12, 'T'}, {1e9, 1e9, 'B'}, {1e6, 1e6, 'M'}, {9999, 1e3, 'K'}};
constexpr double kScientificFrom = 1e15;
// Caps the seconds before the cast to a 64-bit integer, which is undefined for a float out of
// range.
constexpr float kLongestTimer = 1e15f;

// Adding zero turns -0 into 0.
std::string Whole(double value) { return fmt::format("{:.0f}", std::nearbyint(value) + 0.0); }

/// The decimal number that the float stands for: 1e12f, which lies a little below 1e12, as 1e12.
double AsWritten(float value) { return StringExtentions::ParseNumber<double>(fmt::to_string(value)).value_or(value); }

std::string Grouped(double value) {
  std::string text = Whole(value);
  const int firstDigit = text.starts_with('-') ? 1 : 0;
  // Works from the right, so the positions still to come stay valid: 1234567 becomes 1234,567 and
  // then 1,234,567. Stopping at the first digit keeps -123 from becoming "-,123".
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

std::string Scientific(double value) {
  std::string text = fmt::format("{:.1E}", value);
  std::erase(text, '+');
  return text;
}

/// `magnitude` chooses the tier.
std::string ShortForm(double value, double magnitude, int decimals) {
  if (magnitude >= kScientificFrom) return Scientific(value);
  for (const Tier& tier : kTiers) {
    if (magnitude >= tier.from) return Fixed(value / tier.unit, decimals) + tier.suffix;
  }
  return Whole(value);
}

std::string WithoutSymbol(float value, VALUE_TYPE type) {
  switch (type) {
    case VALUE_TYPE::INTEGER: return Whole(value);
    // Rounding the raw float would go wrong at halves: 1.005f lies just below 1.005 and would give
    // "1.00" with two decimals instead of "1.01".
    case VALUE_TYPE::FIXED_1: return Fixed(AsWritten(value), 1);
    case VALUE_TYPE::FIXED_2: return Fixed(AsWritten(value), 2);
    case VALUE_TYPE::TIMER: return ParseTimer(value, false);
    case VALUE_TYPE::TIMER_FULL: return ParseTimer(value, true);
    case VALUE_TYPE::PERCENTAGE: return Whole(value * 100) + "%";
    case VALUE_TYPE::KMBT_FIXED2: return Abbreviated(value, 2);
    case VALUE_TYPE::THOUSAND_SEPARATOR: return Grouped(value);
    case VALUE_TYPE::CUSTOMER: break;
  }
  return {};
}

}  // namespace

std::string Format(float value, VALUE_TYPE type, bool showSymbol) {
  return (showSymbol && value >= 0 ? "+" : "") + WithoutSymbol(value, type);
}

std::string Abbreviated(float value, int decimals) {
  const double number = AsWritten(value);  // as its tiers, which are floats too, count it
  // The signed number is its own magnitude here, so a negative one reaches no tier: -20000 stays
  // "-20000", while FormatKMBT gives "-20.00K".
  return value >= std::numeric_limits<float>::max() ? "MAX" : ShortForm(number, number, decimals);
}

std::string FormatKMBT(double value, int decimals, bool showSymbol) {
  const double magnitude = std::abs(value);
  const bool isMax = magnitude >= std::numeric_limits<double>::max();
  return (showSymbol && value > 0 ? "+" : "") + (isMax ? "MAX" : ShortForm(value, magnitude, decimals));
}

std::string Fixed(double value, int decimals) {
  constexpr int kMostDecimals = 15;
  // Lifts a half that binary holds just too low, such as 1.005, over the edge.
  constexpr double kNudge = 1 + 2 * std::numeric_limits<double>::epsilon();
  decimals = std::clamp(decimals, 0, kMostDecimals);
  const double scale = std::pow(10.0, decimals);
  // Scales, rounds and scales back. Adding zero clears the sign of a result such as -0.001 with
  // two decimals, which prints as "0.00".
  return fmt::format("{:.{}f}", std::round(value * scale * kNudge) / scale + 0.0, decimals);
}

std::string ParseTimer(float timer, bool isFullTimer) {
  // The fraction is dropped, not rounded, so 59.9 shows as "00:59". A NaN fails the comparison and
  // counts as 0.
  const auto seconds = static_cast<std::int64_t>(timer > 0 ? std::min(timer, kLongestTimer) : 0);
  const std::int64_t minutes = seconds / 60;
  if (isFullTimer) return fmt::format("{}:{:02}:{:02}", minutes / 60, minutes % 60, seconds % 60);
  return fmt::format("{:02}:{:02}", minutes, seconds % 60);
}

std::string GetRankStringSuffix(int rank) {
  // Also catches zero and negative ranks, which keeps the index below from being negative.
  if (rank <= 1) return "st";
  // Looks at the tens digit, so 11 to 13 and 112 get "th", while 22 gets "nd".
  const bool isTeen = rank / 10 % 10 == 1;
  constexpr const char* kByLastDigit[] = {"th", "st", "nd", "rd"};
  return isTeen || rank % 10 > 3 ? "th" : kByLastDigit[rank % 10];
}

}  // namespace DaxUtils::StringTool
