/*
 * Taps and drags a simulated finger over tabs, groups, toggles, listeners, forwarders and a
 * settings switch, and records what their callbacks report. Callbacks are attached before the
 * first touch, so a missing, repeated or unwanted report shows up in the recorded list or count.
 * The settings switch also reaches beyond the widgets, into the saved preferences and the played
 * sounds.
 */
#include "engine/audio/Mixer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "foundation/sound/AudioManager.h"
#include "widgets/WidgetTest.h"
#include "widgets/buttons/EventForward.h"
#include "widgets/buttons/EventTriggerListener.h"
#include "widgets/buttons/UIBaseTab.h"
#include "widgets/buttons/UIButtonGroup.h"
#include "widgets/buttons/UISettingButton.h"
#include "widgets/buttons/UIToggle.h"
#include "widgets/index/UIFrameIndex.h"

using namespace engine;

namespace {

using testing::ElementsAre;

// Three images 100 wide with centres 200 apart: they do not overlap, so a tap on one cannot land
// on its neighbour. The sibling order a, b, c gives the indices 0, 1, 2.
constexpr std::string_view kRow = R"(<object name="a" size="100,100" position="-200,0"><Image/></object>
    <object name="b" size="100,100"><Image/></object><object name="c" size="100,100" position="200,0"><Image/></object>)";

// Stands in for a concrete tab bar by keeping the name of the object last reported as selected;
// reports of a deselected object leave the name alone.
class NamedTabs final : public UIBaseTab {
 public:
  std::string selected;

 private:
  void UpdateTabState(SceneObject& obj, bool isSelected) override {
    if (isSelected) selected = obj.name();
  }
};

using Buttons = WidgetTest;

TEST_F(Buttons, ATabIsSelectedByItsPresentPlaceAndOnlyAChangeIsTold) {
  auto& tabs = Build(fmt::format("<object>{}</object>", kRow), &canvas()).Add<NamedTabs>();
  std::vector<int> changes;
  // Listening starts before Init, so the expected list also proves that Init, the tap on the tab
  // already selected and stepping back from the first tab report nothing.
  tabs.onTabChange.Add({kNoOwner, [&](int index) { changes.push_back(index); }});
  tabs.Init();
  finger.Tap(Find("a"));
  tabs.BackTab();
  tabs.ForceUpdateDisplay(1);
  finger.Tap(Find("b"));
  // There is no tab 9. This call and NextTab together add a single 2 to the reports and end on the
  // last tab.
  tabs.ToggleTab(9);
  tabs.NextTab();
  EXPECT_EQ(tabs.selected, "c");
  // Moving b to the front makes its index 0, and the tap reports that 0 and not the 1 it had
  // before. An index stored at Init would fail here.
  Find("b").SetAsFirstSibling();
  finger.Tap(Find("b"));
  EXPECT_EQ(tabs.selected, "b");
  EXPECT_THAT(changes, ElementsAre(1, 2, 0));
}

TEST_F(Buttons, AGroupTellsThePressedChildByIndexOrName) {
  auto& group = Place<UIButtonGroup>(fmt::format("<UIButtonGroup/>{}", kRow));
  std::string told;
  group.OnButtonDownIndex.Add({kNoOwner, [&](int index) { told += std::to_string(index); }});
  group.OnButtonDown.Add({kNoOwner, [&](const std::string& name) { told += name; }});
  finger.Tap(Find("c"));
  // The mode picks which of the two events fires: the tap on c adds "2" and the one on b adds "b".
  // The last index is kept up in name mode too.
  group.mode = UIButtonGroup::Mode::Name;
  finger.Tap(Find("b"));
  EXPECT_EQ(told, "2b");
  EXPECT_EQ(group.lastSelectIndex, 1);
}

TEST_F(Buttons, AToggleStepsRoundItsStates) {
  auto& toggle = Place<UIToggle>(fmt::format(R"(<UIToggle handle="a" mark="c">
      <handleStates><item position="-40,0,0"/><item position="40,0,0"/></handleStates></UIToggle>{})",
                                             kRow));
  std::vector<int> told;
  toggle.onToggle = {kNoOwner, [&](int index) { told.push_back(index); }};
  for (const bool isOn : {true, false}) {
    // The finger lands on a plain child that is neither handle nor mark, and the toggle still
    // takes the tap. With two handle states the index goes 0, 1, 0.
    finger.Tap(Find("b"));
    EXPECT_EQ(toggle.mark->object().activeSelf(), isOn);
    EXPECT_EQ(Find("a").transform().localPosition().x, isOn ? 40 : -40);
  }
  EXPECT_THAT(told, ElementsAre(1, 0));
}

TEST_F(Buttons, AListenerHearsBothEndsOfAPressAndLeavesTheClickToTheButton) {
  auto& button = Place<Button>("<Image/><Button/>", R"(size="200,200")");
  int clicks = 0;
  button.onClick.Add(Counting(clicks));
  std::vector<float> heard;
  const Callback<const PointerEvent&> note{kNoOwner, [&](const PointerEvent& at) { heard.push_back(at.position.x); }};
  // Get is called for each event, yet both callbacks hear their end of the press exactly once.
  EventTriggerListener::Get(button.object()).onDown.Add(note);
  EventTriggerListener::Get(button.object()).onUp.Add(note);
  // The button covers x from 440 to 640 around the canvas centre at 540. The first drag ends
  // inside it and makes a click; the second is released at 900, where the listener still hears the
  // release but the button takes no click.
  finger.Drag({500, 960}, {580, 960});
  finger.Drag({540, 960}, {900, 960});
  EXPECT_THAT(heard, ElementsAre(500, 580, 540, 900));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, AForwardedClickSucceedsOnlyWhenTheTargetTakesIt) {
  auto& button = Place<Button>("<Button/>");
  auto& forward = Place<EventForward>("<Image/><EventForward/>", R"(size="200,200")");
  int clicks = 0;
  int successes = 0;
  button.onClick.Add(Counting(clicks));
  forward.SuccessAction = Counting(successes);
  // The cast gives the braced list one element type, as a bare nullptr would not match the
  // pointers beside it. No target, and a canvas that does not take the click, both pass without a
  // success; the button accounts for the single one.
  for (SceneObject* target : {static_cast<SceneObject*>(nullptr), &canvas(), &button.object()}) {
    forward.target = target;
    finger.Tap(forward.object());
  }
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(successes, 1);
}

TEST_F(Buttons, TwoAreasThatForwardToEachOtherTakeOneTapOnceEach) {
  auto& first = Place<EventForward>("<Image/><EventForward/>", R"(size="200,200")");
  auto& second = Place<EventForward>("<EventForward/>");
  // The two targets form a ring, so the forwarding has to stop when it comes back to an area that
  // is still passing the click on; otherwise the calls would never end. The shared counter reaches
  // 2, one for each area.
  first.target = second.object();
  second.target = first.object();
  int successes = 0;
  first.SuccessAction = second.SuccessAction = Counting(successes);
  finger.Tap(first.object());
  EXPECT_EQ(successes, 2);
}

TEST_F(Buttons, TheSoundButtonShowsTheSavedSwitchAndIsHeardOnceEachWay) {
  // The saved value has to be there before the button is built, since the first picture is
  // expected to show it.
  Prefs().SetInt(AudioManager::kSoundKey, 0);
  auto& frame = Place<UIFrameIndex>(R"(<Image/><Button/><UISettingButton mToggleSound="."/>
      <UIFrameIndex sprites="skin/switchOff; skin/switchOn"/>)");
  Step();
  EXPECT_EQ(frame.GetImage()->sprite()->name(), "skin/switchOff");
  for (const int state : {1, 0}) {
    finger.Tap(frame.object());
    EXPECT_EQ(frame.index(), state);
    EXPECT_EQ(Prefs().GetInt(AudioManager::kSoundKey), state);
    // The click must sound once when the switch goes on and once when it goes off. Taking the list
    // also empties it, or the second pass would find two entries.
    EXPECT_THAT(Audio().TakePlayed(), ElementsAre("click"));
  }
}

}  // namespace
