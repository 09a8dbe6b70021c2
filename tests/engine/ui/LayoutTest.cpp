/*
 * Builds small layout trees from templates, lets a frame pass and compares the resulting boxes
 * with sums worked out by hand. Changes to sizes, activity or text take effect at the next Step,
 * except where a rebuild is asked for directly. The root's pivot sits at the world's origin, so
 * the numbers can be read as offsets from it.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/Text.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/LayoutElement.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Layouts : public EngineTest {
 protected:
  /// Left, bottom, width and height in the world.
  Vec4 Box(std::string_view name) {
    // Rounding keeps float noise out of the exact comparisons, but it also hides errors smaller
    // than half a unit.
    const Rect rect = Find(name).transform().worldRect();
    return glm::round(Vec4{rect.min, rect.size()});
  }
};

TEST_F(Layouts, ARowFollowsItsChildrenAsTheyComeGoAndGrow) {
  auto& row = Build(R"(<object pivot="0,0" size="400,100"><HorizontalLayoutGroup spacing="20"/>
    <object name="a" size="100,60" pivot="0,1"/><object name="b" size="60,100"/>
    <object name="free" size="10,10"><LayoutElement ignoreLayout="true"/></object></object>)");
  Step();
  // The children need 100 + 20 + 60 = 180 of 400, so the centred row starts at 220 / 2 = 110. The
  // ignored child keeps its own centred place and takes no room.
  EXPECT_EQ(Box("a"), Vec4(110, 20, 100, 60));
  EXPECT_EQ(Box("b"), Vec4(230, 0, 60, 100));
  EXPECT_EQ(Box("free"), Vec4(195, 45, 10, 10));

  row.Find("a")->transform().setSize({200, 60});
  Step();
  // With a at 200 the row needs 280 and starts at 60, so b lies at 60 + 200 + 20.
  EXPECT_EQ(Box("b").x, 280);
  row.Find("a")->SetActive(false);
  Step();
  EXPECT_EQ(Box("b").x, 170);
  row.Find("a")->SetActive(true);
  row.Find("b")->DestroyNow();
  Step();
  EXPECT_EQ(Box("a").x, 100);
}

TEST_F(Layouts, FlexibleChildrenShareWhatIsLeftAndGiveItBack) {
  auto& row =
      Build(R"(<object pivot="0,0" size="520,100"><HorizontalLayoutGroup padding="10,5,10,15" childHeight="Fill"/>
    <object name="fixed" size="100,10"/>
    <object name="one"><LayoutElement flexible="1"/></object>
    <object name="three"><LayoutElement flexible="3"/></object></object>)");
  Step();
  // Padding leaves 500 and the fixed child 400, shared 1 to 3 as 100 and 300. Height is 100 - 5 -
  // 15 = 80.
  EXPECT_EQ(Box("three"), Vec4(210, 5, 300, 80));
  row.transform().setSize({320, 100});
  Step();
  // Now 200 is left to share, so the widths fall to 50 and 150 and the last child starts at 10 +
  // 100 + 50.
  EXPECT_EQ(Box("three"), Vec4(160, 5, 150, 80));
}

TEST_F(Layouts, AColumnGrowsInOneFrameWithTextWrappedDeepInside) {
  Build(R"(<object name="list" pivot="0,1" size="200,0">
    <VerticalLayoutGroup spacing="10" childWidth="Fill" childHeight="Preferred"/><ContentSizeFitter vertical="true"/>
    <object name="card"><VerticalLayoutGroup padding="20,20,20,20" childWidth="Fill" childHeight="Preferred"/>
      <object name="words"><Text value="一二三" wrap="true"/></object></object>
    <object name="buttons"><LayoutElement preferredHeight="200"/></object></object>)");
  Step();
  // One line of text is 50 high, so the card takes 90 with its padding, and 90 + 10 + 200 makes
  // 300.
  EXPECT_EQ(Box("list"), Vec4(0, -300, 200, 300));

  Find("words").Get<Text>()->setText("一二三四五六七八九");
  Step();
  // Nine characters need three lines in the 160 left by the padding. One Step must carry the new
  // height from the text through the card to the list.
  EXPECT_EQ(Box("words"), Vec4(20, -170, 160, 150));
  Find("buttons").Get<LayoutElement>()->setPreferredHeight(320);
  Step();
  EXPECT_EQ(Box("list"), Vec4(0, -520, 200, 520));
}

TEST_F(Layouts, AGridWrapsAtItsWidth) {
  Build(R"(<object name="grid" pivot="0,1" size="330,0">
    <GridLayoutGroup cellSize="100,50" spacing="10,20" align="TopLeft"/><ContentSizeFitter vertical="true"/>
    <object/><object/><object name="third"/><object name="fourth"/></object>)");
  Step();
  // Three cells need 3 * 100 + 2 * 10 = 320 of 330, so the fourth opens a second row 50 + 20
  // lower.
  EXPECT_EQ(Box("third"), Vec4(220, -50, 100, 50));
  EXPECT_EQ(Box("fourth"), Vec4(0, -120, 100, 50));
  EXPECT_EQ(Box("grid").w, 120);
}

TEST_F(Layouts, AToastCanBeFittedAtOnce) {
  auto& toast = Build(R"(<object size="0,96"><HorizontalLayoutGroup padding="40,0,40,0" childWidth="Preferred"/>
    <ContentSizeFitter horizontal="true"/><object name="words"><Text/></object></object>)");
  Find("words").Get<Text>()->setText("红包排队中");
  // No frame passes here: the width must be right on return, 200 for the text plus 40 on either
  // side.
  RebuildLayoutNow(toast);
  EXPECT_EQ(toast.transform().size(), Vec2(280, 96));
}

TEST_F(Layouts, AnAspectFitterFollowsItsParent) {
  auto& frame = Build(R"(<object size="400,100">
    <object name="inside"><AspectRatioFitter ratio="2"/></object>
    <object name="cover"><AspectRatioFitter ratio="2" mode="CoverParent"/></object></object>)");
  Step();
  EXPECT_EQ(Box("inside"), Vec4(-100, -50, 200, 100));
  frame.transform().setSize({100, 300});
  Step();
  // Covering a 100 by 300 parent at ratio 2 takes the full height and 300 * 2 = 600 in width;
  // matching the width would leave it only 50 high.
  EXPECT_EQ(Box("cover"), Vec4(-300, -150, 600, 300));
}

}  // namespace
}  // namespace engine
