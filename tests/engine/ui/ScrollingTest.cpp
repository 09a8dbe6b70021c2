/*
 * Scrolls a 600 high view by drag, fling and wheel, then fills it through recycling lists and
 * grids. The content hangs from the view's top edge, so its anchored y is the distance scrolled: 0
 * at the top, and 3000 - 600 = 2400 at the end for the default height. The normalized position
 * runs the other way, 1 at the top and 0 at the bottom. Most motion needs time, which the tests
 * let pass with Wait or Step before reading a position.
 */
#include <fmt/format.h>

#include "engine/input/ScriptedPointer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/RecyclingGrid.h"
#include "engine/ui/controls/RecyclingList.h"
#include "engine/ui/controls/ScrollView.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

// The template's item is centred 300 below the view's top at 1260, so a press here lands on its
// button.
constexpr Vec2 kViewMiddle{540, 960};

/// Names each item after the entry it shows.
class Rows final : public Object {
 public:
  RecycledItem* Row(RecyclingList& list, int index) { return Named(list, fmt::format("row{}", index)); }
  RecycledItem* Cell(RecyclingGrid& grid, int, int row, int column) {
    return Named(grid, fmt::format("cell{}.{}", row, column));
  }

  // Counts requests for items, not objects created, so a row asked for twice would show.
  int provided = 0;

 private:
  RecycledItem* Named(RecyclingView& view, std::string name) {
    ++provided;
    RecycledItem& item = view.NewItem("item");
    item.object().setName(std::move(name));
    return &item;
  }
};

/// A view 600 high, from 660 to 1260 on the screen.
class Scrolling : public EngineTest {
 protected:
  // The extra component goes on the view's own object, beside the ScrollView, where the tests
  // fetch it.
  ScrollView& BuildView(std::string_view component = {}, float contentHeight = 3000) {
    const SceneObject& canvas = Build(fmt::format(R"(
      <object name="canvas"><Canvas/>
        <object name="view" size="600,600"><Image/><RectClip/><ScrollView content="content"/>{}
          <object name="content" anchor="0,1,1,1" pivot="0.5,1" size="0,{}">
            <object name="item" anchor="top" position="0,-300" size="200,100"><Image/><Button/></object>
          </object>
        </object>
      </object>)",
                                                  component, contentHeight));
    return *canvas.GetInChildren<ScrollView>();
  }
  float Scrolled() { return Find("content").transform().anchoredPosition().y; }

  ScriptedPointer finger;
  Rows rows;
};

TEST_F(Scrolling, ADragTakesThePressFromAButtonButATremblingTapDoesNot) {
  BuildView();
  int clicks = 0;
  Button& button = *Find("item").Get<Button>();
  button.onClick.Add({kNoOwner, [&] { ++clicks; }});
  // A move of 10 is too short to count as a drag, so the button keeps its click and the content
  // stays put.
  finger.Drag(kViewMiddle, kViewMiddle + Vec2{0, 10});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Scrolled(), 0);

  finger.Down(kViewMiddle);
  finger.Move(kViewMiddle + Vec2{30, 100});
  EXPECT_FALSE(button.isPressed());
  // Holding still lets the speed die away, so the release does not fling the content beyond 100.
  Wait(1);
  finger.Up(kViewMiddle + Vec2{30, 100});
  Wait(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Find("content").transform().anchoredPosition(), Vec2(0, 100));
}

TEST_F(Scrolling, AFlingGlidesOnUntilItIsTouchedOrComesToRest) {
  ScrollView& view = BuildView();
  finger.Drag(kViewMiddle, kViewMiddle + Vec2{0, 250});
  Wait(0.2f);
  finger.Down(kViewMiddle);
  const float caughtAt = Scrolled();
  // The finger moved only 250, so anything beyond that was covered by gliding.
  EXPECT_GT(caughtAt, 400);
  Wait(0.5f);
  EXPECT_EQ(Scrolled(), caughtAt);

  finger.Drag(kViewMiddle, kViewMiddle + Vec2{0, 900}, 3);
  Wait(4);
  EXPECT_EQ(Scrolled(), 2400);
  EXPECT_EQ(view.verticalNormalizedPosition(), 0);
  EXPECT_EQ(view.velocity(), Vec2{0});
}

TEST_F(Scrolling, APullPastTheEndGivesWayAndSpringsBack) {
  // The second height is less than the view's, so there is nowhere to scroll, yet a pull must give
  // way and spring back too.
  for (const float height : {3000.0f, 400.0f}) {
    BuildView({}, height);
    finger.Drag(kViewMiddle, kViewMiddle - Vec2{0, 400});
    // The finger pulls 400 but the content follows only part of the way.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-80), testing::Gt(-250)));
    Wait(1.5f);
    EXPECT_EQ(Scrolled(), 0);
    Find("canvas").DestroyNow();
  }
}

TEST_F(Scrolling, TheWheelMovesByNotchesAndStopsAtTheEnd) {
  ScrollView& view = BuildView();
  view.setVerticalNormalizedPosition(0.75f);
  finger.Scroll(kViewMiddle, -2);
  Wait(1);
  // Position 0.75 means (1 - 0.75) * 2400 = 600 scrolled, and two notches add 180 apiece.
  EXPECT_NEAR(Scrolled(), 600 + 360, 0.01);
  finger.Scroll(kViewMiddle, 50);
  Wait(0.1f);
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(Scrolling, AThousandRowsShareAScreenfulOfObjects) {
  ScrollView& view = BuildView(R"(<RecyclingList templates="#item" spacing="0,20" paddingStart="10"/>)");
  auto& list = *view.object().Get<RecyclingList>();
  list.Init(1000, &rows, &Rows::Row);
  EXPECT_FLOAT_EQ(ScreenRectOf(Find("row0")).max.y, 1250);

  // The rows are 120 apart, and 2000 steps move about 60 at a time, so no row is jumped over.
  // Exactly 1000 requests then means none was asked for twice.
  for (int step = 1; step <= 2000; ++step) {
    view.setVerticalNormalizedPosition(1 - static_cast<float>(step) / 2000);
    Step();
  }
  EXPECT_NEAR(ScreenRectOf(Find("row999")).min.y, 660, 0.1);
  EXPECT_EQ(rows.provided, 1000);
  EXPECT_LE(view.content().childCount(), 10);

  list.SetItemCount(2);
  EXPECT_EQ(Scrolled(), 0);
  // The search finds the two rows alone, neither the template nor a spare kept for reuse.
  EXPECT_EQ(view.content().GetAllInChildren<Button>().size(), 2);
  EXPECT_EQ(list.ShownItem(1)->object().name(), "row1");
  list.SetItemCount(0);
  EXPECT_EQ(view.content().GetInChildren<Button>(), nullptr);
}

TEST_F(Scrolling, AGridCanGrowUpwardsInCentredColumns) {
  ScrollView& view =
      BuildView(R"(<RecyclingGrid templates="#item" columns="2" direction="BottomToTop" spacing="20,0"/>)");
  auto& grid = *view.object().Get<RecyclingGrid>();
  grid.Init(41, &rows, &Rows::Cell);
  // Two columns of 200 with a gap of 20 span 420 around x 540, giving centres 430 and 650. Row 0
  // rests on the view's bottom at 660, so its centre is 710.
  EXPECT_EQ(ScriptedPointer::CenterOf(Find("cell0.0")), Vec2(430, 710));
  EXPECT_EQ(ScriptedPointer::CenterOf(Find("cell1.1")), Vec2(650, 810));

  view.setVerticalNormalizedPosition(1);
  Step();
  grid.RefreshShownItems();
  // 41 items make 21 rows, the last holding one cell. At the top its centre is 1260 - 50, and
  // refreshing must not move it.
  EXPECT_EQ(ScriptedPointer::CenterOf(Find("cell20.0")), Vec2(430, 1210));
  EXPECT_EQ(grid.ShownItem(41), nullptr);
  EXPECT_THROW(grid.NewItem("unknown"), Error);
}

}  // namespace
