/*
 * Checks the text helpers against exact expected strings: number formats, rank suffixes,
 * splitting, whole-number parsing and hex colours. The tests use no fixture and share no state, so
 * they can run in any order. Several cases chain two helpers, so a failure there can come from
 * either one.
 */
#include <gmock/gmock.h>

#include <limits>

#include "foundation/text/ColorExtend.h"
#include "foundation/text/StringExtentions.h"
#include "foundation/text/StringTool.h"

using namespace DaxUtils::StringTool;
using namespace DaxUtils::StringExtentions;
using namespace testing;

namespace {

TEST(NumberText, EachFormatRoundsAndScalesAsPlayersExpect) {
  using enum VALUE_TYPE;
  // The cases sit on the edges of the rules. INTEGER takes halves to the even neighbour (2.5 gives
  // 2, 3.5 gives 4), while 0.25 with one decimal goes up to 0.3. 1.005f is stored slightly below
  // 1.005, yet must give 1.01. 1e12f is really 999999995904, which the longer formats show in
  // full.
  const std::tuple<float, VALUE_TYPE, std::string> cases[] = {
      {2.5f, INTEGER, "2"},
      {3.5f, INTEGER, "4"},
      {-0.2f, INTEGER, "0"},
      {1.005f, FIXED_2, "1.01"},
      {-0.001f, FIXED_2, "0.00"},
      {0.25f, FIXED_1, "0.3"},
      {0.256f, PERCENTAGE, "26%"},
      {-123456, THOUSAND_SEPARATOR, "-123,456"},
      {1234567, THOUSAND_SEPARATOR, "1,234,567"},
      {9998, KMBT_FIXED2, "9998"},
      {9999, KMBT_FIXED2, "10.00K"},
      {-20000, KMBT_FIXED2, "-20000"},
      {1234567, KMBT_FIXED2, "1.23M"},
      {1e12f, INTEGER, "999999995904"},
      {1e12f, THOUSAND_SEPARATOR, "999,999,995,904"},
      {1e12f, KMBT_FIXED2, "1.00T"},
      {2e15f, KMBT_FIXED2, "2.0E15"},
      {std::numeric_limits<float>::max(), KMBT_FIXED2, "MAX"},
      {59.9f, TIMER, "00:59"},
      {3725, TIMER, "62:05"},
      {-3, TIMER, "00:00"},
      {3725, TIMER_FULL, "1:02:05"},
      {1, CUSTOMER, ""},
  };
  for (const auto& [value, type, text] : cases) EXPECT_EQ(Format(value, type), text) << value;

  EXPECT_EQ(Format(0, INTEGER, true), "+0");
  // Zero gets a plus sign from Format but none from FormatKMBT. 1e105 lies beyond the range of
  // float, so this path has to work in double.
  EXPECT_EQ(FormatKMBT(0, 2, true), "0");
  EXPECT_EQ(FormatKMBT(-2.5e9, 1, true), "-2.5B");
  EXPECT_EQ(FormatKMBT(1e105, 1, true), "+1.0E105");
}

TEST(NumberText, RanksTakeTheirEnglishSuffix) {
  std::string ranks;
  // 11, 12, 13 and 111 end in 1 to 3 but take th, so the last digit alone cannot decide.
  for (const int rank : {0, 1, 2, 3, 4, 11, 12, 13, 20, 21, 22, 23, 101, 111}) {
    ranks += std::to_string(rank) + GetRankStringSuffix(rank) + " ";
  }
  EXPECT_EQ(ranks, "0st 1st 2nd 3rd 4th 11th 12th 13th 20th 21st 22nd 23rd 101st 111th ");
}

TEST(Texts, SplitsKeepEmptyPartsAndNumbersMustBeWhole) {
  EXPECT_THAT(SplitTwice("a,b;;c,", ';', ','),
              ElementsAre(ElementsAre("a", "b"), ElementsAre(""), ElementsAre("c", "")));
  // A wholly empty text has no rows at all, whereas an empty part between separators counts as one
  // empty string.
  EXPECT_THAT(Split2DArray("", ',', ';'), IsEmpty());
  EXPECT_EQ(ToFirstCharUpper("hELLO") + ToFirstCharUpper("") + ToFirstCharUpper("苹果"), "Hello苹果");
  EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
  // 3000000000 is all digits but exceeds 2147483647, so overflow must be refused rather than
  // wrapped.
  for (const char* text : {"", " ", "1x", "1.5", "+-1", "3000000000"}) EXPECT_FALSE(ParseNumber<int>(text)) << text;
}

TEST(Texts, ColoursGoToHexAndBack) {
  EXPECT_EQ(ColorExtend::FromHex("B3542F"), (engine::Color{179 / 255.0f, 84 / 255.0f, 47 / 255.0f, 1}));
  // Only the first eight digits count, so the trailing 99 is dropped.
  EXPECT_EQ(ColorExtend::ToHex(ColorExtend::FromHex("0a0b0c0d99")), "0A0B0C0D");
  EXPECT_EQ(ColorExtend::ToHex(ColorExtend::FromHex("#12z00")), "FFFF00FF");
}

}  // namespace
