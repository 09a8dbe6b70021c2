/*
 * Arranges children in grids, towers, hexagons, lines and circles and compares their local
 * positions and visibility with numbers worked out by hand. Most tests build a layout with
 * PlaceWith, which adds bare children, then trigger it by a message, a setter or a frame, and read
 * the result with ExpectChildrenAt and Shown. The arithmetic behind the shapes is also called
 * directly through static functions.
 */
#include "engine/render/DebugLines.h"
#include "widgets/WidgetTest.h"
#include "widgets/index/UISwitchChild.h"
#include "widgets/layout/Bhv3DShapeLayout.h"
#include "widgets/layout/BhvHexLayout.h"
#include "widgets/layout/BhvLineLayout.h"
#include "widgets/layout/CircleLayouts.h"
#include "widgets/layout/UIGridPattern.h"
#include "widgets/layout/UILayoutFill.h"

using namespace engine;
using namespace testing;

namespace {

/// Takes its last sibling away as it comes up.
class Crowder final : public Behaviour {
 public:
  static void Describe(Fields<Crowder>&) {}

 private:
  // The sibling is destroyed inside the call that shows this object, so the list shrinks while a
  // layout may be walking over it. This object must not be the last child itself, or it would take
  // itself away.
  void OnEnable() override { object().parent()->children().back()->DestroyNow(); }
};

class Layouts : public WidgetTest {
 protected:
  void Register(TypeRegistry& types) override {
    WidgetTest::Register(types);
    types.Add<Crowder>();
  }
  // The bare children follow whatever the XML already holds, so children written in the layout
  // text keep the lowest indices.
  template <class T>
  T& PlaceWith(int children, std::string layout) {
    while (children-- > 0) layout += "<object/>";
    return Place<T>(layout);
  }
  // Checks as many children as there are places and leaves later ones alone, so a short list is
  // enough to pin down a pattern. The layout must have at least that many children.
  static void ExpectChildrenAt(const Component& layout, const std::vector<Vec3>& places) {
    for (int i = 0; i < std::ssize(places); ++i) {
      EXPECT_THAT(layout.object().Child(i)->transform().localPosition(), IsAt(places[i])) << "child " << i;
    }
  }
};

TEST_F(Layouts, APatternIsCentredAndGetsAChildForEachCell) {
  auto& grid = PlaceWith<UIGridPattern>(7, "<UIGridPattern/>");
  grid.object().SendMessage("ApplySettings");
  ExpectChildrenAt(grid, {{-70, 70, 0}, {0, 70, 0}, {70, 70, 0}, {-70, -70, 0}, {0, -70, 0}, {70, -70, 0}});
  // The default pattern has six cells, so the seventh child is hidden. The loaded one has eight,
  // which shows it again and adds another; its closing comma makes no further row.
  EXPECT_EQ(Shown(grid), "1111110");
  grid.LoadFromData("1111,1111,", 0);
  EXPECT_EQ(Shown(grid), "11111111");

  // Of the four characters only the 2 makes a cell, and the turn by 90 puts it half a cell from
  // the centre on both axes.
  EXPECT_THAT(UIGridPattern::GetArrayPos("2果,x0", 90), ElementsAre(Vec2(0.5f, 0.5f)));
  // An empty row at the front is kept, since it moves the rows after it, while the one after the
  // last comma is dropped.
  EXPECT_THAT(UIGridPattern::ConvertToIntArray2D(",1,"), ElementsAre(IsEmpty(), ElementsAre(1)));
  EXPECT_THAT(UIGridPattern::GetArrayPos("", 180), IsEmpty());
}

TEST_F(Layouts, AFillerHidesSpareChildrenAndLeavesThemHiddenWhenItAdds) {
  auto& filler = Place<UILayoutFill>(R"(<UILayoutFill maxCount="5"/><object name="slot"/>)");
  filler.FillChild(3);
  // The filler starts with five children and the 3 hides two of them. Asking for 8 adds three
  // shown ones at the end without waking the hidden two, and goes beyond maxCount.
  filler.FillChild(8);
  EXPECT_EQ(Shown(filler), "11100111");
  std::string last;
  // The walk skips hidden children and numbers the rest without gaps: six are shown, so the last
  // index is 5 and not 7.
  filler.ForEachChild([&](int index, SceneObject& child) { last = child.name() + std::to_string(index); });
  EXPECT_EQ(last, "slot5");

  // Without a child to copy there is nothing to fill with; the filler logs a single message naming
  // its object.
  Place<UILayoutFill>("<UILayoutFill/>", R"(name="bare")");
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("bare")));
}

TEST_F(Layouts, AChildThatTakesASiblingAwayAsItIsShownLeavesTheRestInOrder) {
  constexpr std::string_view kChildren = R"(<object active="false"><Crowder/></object><object/><object/>)";
  // Filling on waking is turned off so that the Crowder stays inactive until FillChild shows it.
  // That removes the third child, and the loop has to carry on with the two that are left.
  auto& filler = Place<UILayoutFill>(fmt::format(R"(<UILayoutFill fillAwake="false"/>{})", kChildren));
  filler.FillChild(3);
  EXPECT_EQ(Shown(filler), "11");
  auto& switcher = Place<UISwitchChild>(fmt::format(R"(<UISwitchChild mode="DISPLAY_COUNT"/>{})", kChildren));
  switcher.setIndex(3);
  EXPECT_EQ(Shown(switcher), "11");
}

TEST_F(Layouts, WhatDoesNotFitOnePyramidRepeatsItsLayers) {
  using Shapes = Bhv3DShapeLayout;
  EXPECT_THAT(Shapes::GetTowerHeights(10, 4, 1), ElementsAre(4, 3, 2, 1));
  // 3 + 2 + 1 holds six, so for a seventh the layer of 2 is repeated. For 12 the layer of 3
  // appears three times. A bottom of 0 with no offset must still end, with a single empty layer.
  EXPECT_THAT(Shapes::GetTowerHeights(7, 3, 1), ElementsAre(3, 2, 2, 1));
  EXPECT_THAT(Shapes::GetTowerHeights(12, 3, 1), ElementsAre(3, 3, 3, 2, 1));
  EXPECT_THAT(Shapes::GetTowerHeights(5, 0, 0), ElementsAre(0));
  // A bottom of 3 holds six and is too small for 7, while 4 holds up to ten. With an offset of -1
  // the result is 1.
  EXPECT_EQ(Shapes::GetFitTowerBottomCount(7, 9, 1, 1), 4);
  EXPECT_EQ(Shapes::GetFitTowerBottomCount(7, 9, -1, 1), 1);
  EXPECT_FLOAT_EQ(Shapes::GetRadiusScaleByCount(8), 1.43f);
}

TEST_F(Layouts, EachShapeStacksItsLayers) {
  // In the first tower the second layer has 4 - 2 children at radius 3 - 1, one cell height of 2
  // up and turned by 90 degrees. The plane sizes itself down from 9 to rows of 3, 2 and 1 for six
  // children. The last case has room for one child; the second lies at 999 on each world axis,
  // less the canvas centre at 540, 960.
  const std::tuple<const char*, const char*, std::vector<Vec3>> cases[] = {
      {"Tower",
       R"(bottomCount="4" bottomRadius="3" offsetCount="2" offsetRadius="1" offsetTowerSpin="90")",
       {{3, 0, 0}, {0, 0, 3}, {-3, 0, 0}, {0, 0, -3}, {0, 2, -2}, {0, 2, 2}}},
      {"Tower", R"(bottomCount="2" offsetCount="1" autoSize="true")", {{0.25f, 0, 0}, {-0.25f, 0, 0}, {0.25f, 2, 0}}},
      {"Heap",
       R"(bottomCount="4" bottomRadius="4")",
       {{-1.5f, 0, 0}, {-0.5f, 0, 0}, {0.5f, 0, 0}, {1.5f, 0, 0}, {-1.5f, 2, 0}}},
      {"Plane",
       R"(bottomCount="9" offsetCount="1" autoSize="true")",
       {{-1, 0, -0.5f}, {0, 0, -0.5f}, {1, 0, -0.5f}, {-0.5f, 0, 0}, {0.5f, 0, 0}, {0, 0, 0.5f}}},
      {"Heap", "", {{0, 0, 0}, {999 - 540, 999 - 960, 999}}},
  };
  for (const auto& [shape, info, places] : cases) {
    SCOPED_TRACE(info);
    auto& layout = PlaceWith<Bhv3DShapeLayout>(
        6, fmt::format(R"(<Bhv3DShapeLayout shape="{}" cellSize="1,2,0.5"><towerInfo {}/></Bhv3DShapeLayout>)", shape,
                       info));
    layout.object().SendMessage("ApplySettings");
    ExpectChildrenAt(layout, places);
  }
}

TEST_F(Layouts, AHexBoardIsFilledFromTheTopWithTilesThatTouch) {
  const auto& debug = Place<DebugLines>("<DebugLines/>");
  auto& board = PlaceWith<BhvHexLayout>(8, "<BhvHexLayout/>");
  board.object().SendMessage("UpdateLayout");
  EXPECT_EQ(Shown(board), "11111110");
  ExpectChildrenAt(board, {{0, 0, 1}});
  board.object().SendMessage("DrawOutlines");
  EXPECT_THAT(debug.lines().back().to, IsAt(board.object().Child(6)->transform().position() + Vec3{0.5f, 0, 0}));

  // Two rings around the centre hold 1 + 6 + 12 = 19 tiles, so 20 need a third ring, and its 18
  // places are returned in full, making 37.
  EXPECT_EQ(BhvHexLayout::GetHexLayoutPositions(20, 2).positions.size(), 37);
  const auto [tiles, cellSize] = BhvHexLayout::GetHexLayoutPositions(19, 2);
  ASSERT_EQ(tiles.size(), 19);
  int touching = 0;
  for (const Vec2 a : tiles) {
    // Two tiles touch when their centres are two cell sizes apart. The loops meet each pair in
    // both orders, so the 42 neighbouring pairs are counted twice.
    for (const Vec2 b : tiles) touching += std::abs(glm::distance(a, b) - 2 * cellSize) < 0.001f;
  }
  EXPECT_EQ(touching, 2 * 42);
  EXPECT_EQ(BhvHexLayout::GetHexLayoutPositions(2, 0, 1 / 3.0f, true).cellSize, 0);
}

TEST_F(Layouts, ALineIsCentredOnItsPivot) {
  auto& line = PlaceWith<BhvLineLayout>(4, R"(<BhvLineLayout gridSize="10" direction="0,5,0"/>)");
  // The count of 9 is held to the four children, which span 3 * 10 and so start at -15. The
  // direction gives the way only; its length of 5 does not stretch the grid step.
  line.setCount(9);
  ExpectChildrenAt(line, {{0, -15, 0}, {0, -5, 0}, {0, 5, 0}, {0, 15, 0}});
  line.setCount(3);
  ExpectChildrenAt(line, {{0, -10, 0}, {0, 0, 0}, {0, 10, 0}});
  line.setCount(-2);
  EXPECT_EQ(Shown(line), "0000");
}

TEST_F(Layouts, CirclesSpreadTheirChildrenAndTurnThemOutwards) {
  auto& lying = PlaceWith<BhvCircleLayout>(4, R"(<BhvCircleLayout radius="2" lookAtToPivot="true"/>)");
  auto& upright = PlaceWith<BhvCircleLayout>(
      2,
      R"(<BhvCircleLayout radius="2" circleAxis="Vertical" mode="FixedStep" offset="90" spacing="-90" lookAtToPivot="true"/>)");
  // The step for seven children is 51 degrees and not 360 / 7 = 51.43: at radius 5 it puts the
  // second child at 5 * cos 51 = 3.147 and 5 * sin 51 = 3.886.
  auto& seven = PlaceWith<BhvCircle2D>(7, R"(<BhvCircle2D lookAtToPivot="true"/>)");
  Step();
  ExpectChildrenAt(lying, {{0, 0, 2}, {2, 0, 0}, {0, 0, -2}, {-2, 0, 0}});
  ExpectChildrenAt(upright, {{-2, 0, 0}, {0, 2, 0}});
  ExpectChildrenAt(seven, {{5, 0, 0}, {3.147f, 0, 3.886f}});
  for (const SceneObject* circle : canvas().children()) {
    for (const SceneObject* child : circle->children()) {
      // The forward axis has to match the direction from the circle's centre to the child, for
      // lying and upright circles alike.
      EXPECT_THAT(child->transform().TransformVector({0, 0, 1}), IsAt(Normalized(child->transform().localPosition())));
    }
  }
}

}  // namespace
