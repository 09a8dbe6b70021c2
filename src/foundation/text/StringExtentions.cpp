/*
 * Small text helpers that change ASCII case and split by separator; the two-level splits are both
 * built on Split.
 */
#include "foundation/text/StringExtentions.h"

namespace DaxUtils::StringExtentions {
namespace {

constexpr int kCaseDistance = 'a' - 'A';

}  // namespace

std::string ToLower(std::string_view s) {
  std::string lower{s};
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += kCaseDistance;
  }
  return lower;
}

std::string ToFirstCharUpper(std::string_view s) {
  std::string text = ToLower(s);
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] -= kCaseDistance;
  return text;
}

std::vector<std::string> Split(std::string_view s, char separator) {
  // Starting with one part makes "" give one empty part and "a,,b" give three.
  std::vector<std::string> parts(1);
  for (const char c : s) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

std::vector<std::vector<std::string>> Split2DArray(std::string_view s, char split1, char split2) {
  std::vector<std::vector<std::string>> rows;
  // Without this check Split would yield one row with one empty cell.
  if (s.empty()) return rows;
  for (const std::string& row : Split(s, split2)) rows.push_back(Split(row, split1));
  return rows;
}

std::vector<std::vector<std::string>> SplitTwice(std::string_view s, char split1, char split2) {
  // Only the roles of the separators are swapped: with ';' and ',' the text "1,2;3" gives the rows
  // 1, 2 and 3.
  return Split2DArray(s, split2, split1);
}

}  // namespace DaxUtils::StringExtentions
