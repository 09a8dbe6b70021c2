/*
 * Drives display lists, drop lists, tabs, counters and pagers by simulated presses, drags and
 * typing, and reads back what a player would see or hear. Place builds a widget from markup, Step
 * and Wait let frames pass, and Noting collects the values an event gives. The widgets act over
 * time, so a result is read after enough frames have gone by. The pager tests share one layout, in
 * which the pager, its content and its row of dots are tied together by object names.
 */
#include "engine/audio/Mixer.h"
#include "engine/ui/Image.h"
#include "widgets/WidgetTest.h"
#include "widgets/buttons/UIGroupTab.h"
#include "widgets/buttons/UIInputCounter.h"
#include "widgets/lists/UIDisplayList.h"
#include "widgets/lists/UIDropList.h"
#include "widgets/lists/UIPageView.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Lists = WidgetTest;

TEST_F(Lists, OnlyTheChosenChildrenAreShown) {
  auto& list = Place<UIDisplayList>(R"(<UIDisplayList/><object name="a"/><object name="b"/><object name="c"/>)");
  // Index 9 has no child and is passed over; of a, b and c the first and third show, hence "101".
  list.SetDisplay(std::vector{0, 2, 9});
  EXPECT_EQ(Shown(list), "101");
  list.object().SendMessage("SetDisplay", "b");
  EXPECT_EQ(list.GetDisplayFirst()->name(), "b");
  // No child is called d, so nothing stays on display and the first one is null rather than the
  // earlier b.
  list.SetDisplay("d");
  EXPECT_EQ(list.GetDisplayFirst(), nullptr);
}

TEST_F(Lists, ADropListIgnoresPressesWhileItFolds) {
  auto& list = Place<UIDropList>(R"(<Image/><Button/><UIDropList m_Button="."/>)", R"(size="300,500")");
  std::vector<bool> heard;
  list.onChangeDisplay.Add(Noting(heard));
  EXPECT_EQ(list.transform().size(), Vec2(300, 128));
  // The list starts folded at 128, opens to 500 and folds back. The second tap of a pair lands
  // while the height is still moving and must do nothing, so four taps give two events and two
  // clicks.
  for (const float height : {500, 128}) {
    finger.Tap(list.object());
    finger.Tap(list.object());
    Wait(0.4f);
    EXPECT_EQ(list.transform().size().y, height);
  }
  EXPECT_THAT(heard, ElementsAre(false, true));
  EXPECT_THAT(Audio().TakePlayed(), ElementsAre("btn_click", "btn_click"));
}

TEST_F(Lists, TabsAreShownByTheCallbackAndCanBeSwitchedOff) {
  auto& tabs = Place<UIGroupTab>(R"(<UIGroupTab/><object size="99,99"><Image/></object>
                                    <object position="200,0" size="99,99"><Image/></object>)");
  std::string states;
  tabs.onRefreshCell = {kNoOwner, [&](SceneObject&, bool isSelected) { states += isSelected ? '1' : '0'; }};
  Step();
  finger.Tap(*tabs.object().Child(1));
  tabs.SetInteractable(false);
  finger.Tap(*tabs.object().Child(0));
  // The first step reports both tabs as "10" and the press on the second one adds "01". The press
  // after SetInteractable(false) adds nothing.
  EXPECT_EQ(states, "1001");
}

TEST_F(Lists, ACounterIsSteppedAndTypedWithinItsLimits) {
  auto& box = Place<UIInputCounter>(R"(<UIInputCounter numberField="field" buttonLeft="less" buttonRight="more"/>
      <object name="field" include="ui/InputField"/>
      <object name="less" include="ui/RoundButton" position="-400,0"/><object name="more" include="ui/RoundButton" position="400,0"/>)");
  std::vector<int> heard;
  box.onCounterChange.Add(Noting(heard));
  const auto enter = [&](const char* text) {
    finger.Tap(Find("field"));
    finger.Enter(text);
    return Find("field").Get<InputField>()->text();
  };
  // Text that is no number stays in the field and raises no event, while 12000 is cut down to the
  // limit of 9999.
  EXPECT_EQ(enter("many"), "many");
  EXPECT_EQ(enter("12000"), "9999");
  // At the limit a press on "more" changes nothing and is not heard, so the next value heard is
  // 9998.
  finger.Tap(Find("more"));
  finger.Tap(Find("less"));
  // The argument raises max before setCounter runs, so the new value passes the limit check.
  // AddCount then meets the largest int and must stop there without overflowing or raising an
  // event.
  box.setCounter(box.max = std::numeric_limits<int>::max());
  box.AddCount();
  EXPECT_THAT(heard, ElementsAre(9999, 9998, box.max));
}

class Pages : public WidgetTest {
 protected:
  UIPageView& PlacePager(std::string_view settings) {
    return Place<UIPageView>(fmt::format(R"(<Image/><ScrollView content="content" horizontal="true" vertical="false"/>
        <UIPageView content="content" cellTemplate="content/cell" mPageHandle="dots" {}/>
        <object name="content" anchor="left" pivot="0,0.5"><object name="cell" size="900,500"/></object>
        <object name="dots" position="0,-400"><UIPageHandle/><HorizontalLayoutGroup/><object size="96,96"><Image/></object></object>)",
                                         settings),
                             R"(name="pager" size="1000,600")");
  }
  // Allows a second for the turn and the dots' punches to end. The page's centre must then lie at
  // x 540, its dot must be opaque with the others at 0.6, and the dots must be back at scale 1.
  void ExpectRestsOn(int page) {
    Wait(1);
    EXPECT_EQ(Find("pager").Get<UIPageView>()->page(), page);
    EXPECT_NEAR(finger.CenterOf(*Find("content").Child(page)).x, 540, 0.01f);
    for (const SceneObject* dot : Find("dots").children()) {
      EXPECT_EQ(dot->Get<Image>()->alpha(), dot->siblingIndex() == page ? 1 : 0.6f);
      EXPECT_THAT(dot->transform().localScale(), IsAt(Vec3{1}));
    }
  }
};

TEST_F(Pages, ADragEndsOnTheNearestPageAndAFlickOnTheNext) {
  auto& pager = PlacePager(R"(cellFillCount="4")");
  Step();
  // Four pages rest at 0, 1/3, 2/3 and 1 of a range of 3000. From page 1, a share of 0.14 ends at
  // 0.473, short of the midpoint 0.5, and falls back; 0.2 ends at 0.533 and goes on to page 2. A
  // share of 0.05 counts as a flick and turns the page although page 1 is nearer, while 0.03 is
  // too short for that. The last case pulls beyond the last page.
  const std::tuple<int, float, int> cases[] = {{1, 0.03f, 1}, {1, 0.05f, 2}, {1, -0.05f, 0},
                                               {1, 0.14f, 1}, {1, 0.2f, 2},  {3, 0.1f, 3}};
  for (const auto& [from, shareOfRange, to] : cases) {
    SCOPED_TRACE(shareOfRange);
    pager.PageTo(from, true);
    finger.Drag({800, 960}, {800 - 3000 * shareOfRange, 960}, 2);
    ExpectRestsOn(to);
  }
}

TEST_F(Pages, ARequestWaitsForThePagesAndADotTurnsToItsOwn) {
  auto& pager = PlacePager(R"(manualInit="true")");
  std::vector<int> heard;
  pager.OnPageChanged.Add(Noting(heard));
  // There are no pages yet, so the request is kept until InitPage makes them: page 0 is heard
  // first, then 2. The later request for page 7 of 5 is dropped and does not replace it.
  pager.PageTo(2);
  Step(3);
  pager.InitPage(0, 5);
  pager.PageTo(7);
  ExpectRestsOn(2);
  finger.Tap(*Find("dots").Child(4));
  ExpectRestsOn(4);
  EXPECT_THAT(heard, ElementsAre(0, 2, 4));

  pager.InitPage(0, 3);
  ExpectRestsOn(0);
  EXPECT_EQ(Find("content").childCount(), 3);
  // Going from five pages to three hides the two spare dots instead of removing them.
  EXPECT_EQ(Shown(*Find("dots").Get<UIPageHandle>()), "11100");
}

TEST_F(Pages, ADotPressedAgainWhileItsPunchRunsComesBackToItsSize) {
  PlacePager(R"(cellFillCount="3")");
  Step();
  // The presses come 0.05 s apart, so dot 1 is pressed again in mid-punch. A punch that took the
  // swollen size as its base would leave the dot too large.
  for (const int dot : {1, 0, 1}) {
    finger.Tap(*Find("dots").Child(dot));
    Wait(0.05f);
  }
  ExpectRestsOn(1);
}

TEST_F(Pages, OnePageOrNoneCanBeDragged) {
  auto& pager = PlacePager(R"(cellFillCount="1")");
  // With one page or none there is no distance between pages to take a share of, yet the dragged
  // content must still return to 0.
  for (const int count : {1, 0}) {
    pager.cellFillCount = count;
    pager.InitPage(0, 0);
    finger.Drag({800, 960}, {300, 960});
    Wait(1);
    EXPECT_NEAR(Find("content").transform().anchoredPosition().x, 0, 0.01f);
  }
}

}  // namespace
