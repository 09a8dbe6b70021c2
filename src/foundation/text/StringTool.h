#pragma once

#include <string>

/// Numbers and times as the player reads them. Whole numbers are rounded with halves to even.
namespace DaxUtils::StringTool {

enum class VALUE_TYPE {
  INTEGER,             // 1235
  FIXED_2,             // 1234.56
  TIMER,               // 20:34
  TIMER_FULL,          // 0:20:34
  PERCENTAGE,          // 123456%
  KMBT_FIXED2,         // 1235, 12.35K, 1.23M, 1.23B, 1.23T, 1.2E15, MAX
  THOUSAND_SEPARATOR,  // 1,235
  FIXED_1,             // 1234.6
  CUSTOMER,            // empty: the caller writes it
};

/// With `showSymbol`, "+" stands before a value of 0 or more.
std::string Format(float value, VALUE_TYPE type, bool showSymbol = false);
/// KMBT_FIXED2 with so many decimals. A negative value is written out.
std::string Abbreviated(float value, int decimals);
/// The short form by magnitude, its scaled part with so many decimals. With `showSymbol`, "+" stands before a value
/// above 0.
std::string FormatKMBT(double value, int decimals = 2, bool showSymbol = false);
/// So many decimals, halves away from zero; never "-0".
std::string Fixed(double value, int decimals);
/// Seconds as "1:02:05" in full, else as "62:05". Less than none counts as none.
std::string ParseTimer(float timer, bool isFullTimer = false);
/// "st", "nd", "rd" or "th".
std::string GetRankStringSuffix(int rank);

}  // namespace DaxUtils::StringTool
