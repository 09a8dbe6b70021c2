#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class Typesetting : public testing::Test {
 protected:
  TextLayout Set(std::string_view text, const TextFormat& format, Vec2 box = {400, 200}) {
    return LayOutText(font, text, format, {{0, 0}, box});
  }

  static std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines(layout.lineCount);
    for (const auto& character : layout.characters) lines[character.line] += EncodeUtf8({&character.code, 1});
    return lines;
  }

  Font font;
};

TEST_F(Typesetting, LinesBreakWhereAChineseReaderExpects) {
  // A width of 160 holds four Chinese characters. `，` may not begin a line, so 四 moves down with
  // it, and `《` may not end one. 0.35 stays whole, while ten digits with no place to break are cut
  // where the width runs out.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"一二三四五六", {"一二三四", "五六"}},   {"一二三四，五", {"一二三", "四，五"}},
      {"一二三四！”五", {"一二三", "四！”五"}}, {"一二三《四》", {"一二三", "《四》"}},
      {"一二三0.35元", {"一二三", "0.35元"}},   {"fresh juice", {"fresh ", "juice"}},
      {"0123456789", {"012345", "6789"}},       {"一\n\n二", {"一\n", "\n", "二"}},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_THAT(Lines(Set(text, {.wrap = true}, {160, 200})), ElementsAreArray(lines));
  }
  EXPECT_THAT(Lines(Set("一二", {.wrap = true}, {0, 0})), ElementsAre("一", "二"));
}

TEST_F(Typesetting, AlignmentPlacesEachLineAndSpacingPartsThem) {
  const auto centred = Set("一二\n三", {});
  EXPECT_EQ(centred.size, Vec2(80, 100));
  EXPECT_EQ(centred.characters[0].origin.x, 160);
  // The line break counts as a character, so index 3 is 三: (400 - 40) / 2 = 180.
  EXPECT_EQ(centred.characters[3].origin.x, 180);

  const auto corner = Set("一二\n三", {.align = Alignment::BottomRight, .lineSpacing = 2});
  EXPECT_EQ(corner.characters[3].origin.x, 360);
  EXPECT_NEAR(corner.characters[3].origin.y, 10, 1);
  EXPECT_FLOAT_EQ(corner.characters[0].origin.y - corner.characters[3].origin.y, 100);
}

TEST_F(Typesetting, FittingTakesTheLargestSizeThatStaysInside) {
  const auto sizeIn = [&](Vec2 box, bool wrap) {
    return Set("一二三四五六七八", {.wrap = wrap, .fit = true}, box).characters[0].size;
  };
  EXPECT_FLOAT_EQ(sizeIn({400, 40}, false), 40);
  EXPECT_FLOAT_EQ(sizeIn({205, 100}, false), 25);
  // At 32, four characters take 128 of the 130 and two lines fit; at 33 only three fit on a line,
  // which makes a third line.
  EXPECT_FLOAT_EQ(sizeIn({130, 80}, true), 32);
  // Fitting goes no lower than 16, even where the text still sticks out.
  EXPECT_FLOAT_EQ(sizeIn({10, 10}, false), 16);
}

TEST_F(Typesetting, TagsNestAndEndWhereTheyClose) {
  const auto text = Set("<color=red>一<size=60><color=#00ff0080><b>二</b></color><i>三</i></size></color>四", {});
  ASSERT_THAT(Lines(text), ElementsAre("一二三四"));
  const auto& c = text.characters;
  EXPECT_EQ(c[1].color, (Color{0, 1, 0, 128 / 255.0f}));
  EXPECT_EQ(c[2].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(c[3].color, std::nullopt);
  EXPECT_TRUE(c[1].bold && !c[2].bold && c[2].italic && !c[3].italic);
  // The width is 40 + 60 + 60 + 40, and the largest size on the line sets its height: 60 * 1.25 =
  // 75.
  EXPECT_EQ(text.size, Vec2(200, 75));
}

TEST_F(Typesetting, WhatIsNoTagIsShownAsItStands) {
  for (const std::string text : {"1<2>0", "<size=big>", "<size=-4>", "<size=nan>", "<color=#12>", "</b>", "<b", "<>"}) {
    EXPECT_THAT(Lines(Set(text, {})), ElementsAre(text));
  }
  EXPECT_THAT(Lines(Set("<b>名</b>", {.rich = false})), ElementsAre("<b>名</b>"));
}

TEST_F(Typesetting, OnlyTheStartOfAnEndlessTextIsSet) {
  EXPECT_THAT(Set(std::string(1 << 20, 'W'), {}).characters.size(),
              testing::AllOf(testing::Gt(2000), testing::Lt(20'000)));
}

TEST(Utf8, BadBytesAreReplacedAndTheRestSurvives) {
  // 0xFF can begin no sequence, and the last two bytes are a character cut short, replaced byte by
  // byte.
  EXPECT_EQ(DecodeUtf8("a\xFF果\xE6\x9E"), U"a\uFFFD果\uFFFD\uFFFD");
  EXPECT_EQ(EncodeUtf8(std::u32string{U'果', 0xD800, 0x110000}), "果\uFFFD\uFFFD");
}

TEST(Font, KnowsItsCharactersAndSaysWhenItIsMissing) {
  const Font font;
  EXPECT_TRUE(font.HasCharacter(U'橙'));
  EXPECT_FALSE(font.HasCharacter(U'\U0001F34A'));
  EXPECT_THAT([] { Font("No Such Family"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("No Such Family")));
}

}  // namespace
}  // namespace engine
