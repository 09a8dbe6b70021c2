/*
 * Opens and closes animated windows and checks their alpha, their place and whether they still
 * exist at set times. PopStart and PopEnd begin the motions, flags decide what becomes of the
 * window afterwards, and a callback reports the end. Many tests call one of them while the other
 * is still running, as the later call must win. Windows that may be destroyed are held by Ref and
 * tested before use. The queue of pop-ups is checked by opening and closing plain objects by name.
 */
#include "engine/assets/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "widgets/WidgetTest.h"
#include "widgets/windows/PopUpManager.h"
#include "widgets/windows/UIBase.h"
#include "widgets/windows/UIPopAnimate.h"

using namespace engine;

namespace {

class Windows : public WidgetTest {
 protected:
  UIPopAnimate& Pop(std::string_view settings) {
    return Place<UIPopAnimate>(
        fmt::format(R"(<UIPopAnimate content="content" {}/><object name="content"/>)", settings));
  }
  // The clone is placed on the canvas with the settings of the template, so tests using it depend
  // on that skin file.
  UIPopAnimate& Dialog() { return *LoadTemplate("ui/Dialog")->Clone(&canvas()).Get<UIPopAnimate>(); }
  static float AlphaOf(const Component& window) { return CanvasGroup::AlphaOf(window.object()); }
};

TEST_F(Windows, ABannerWaitsPopsInStaysPopsOutAndIsDestroyed) {
  const Ref<UIPopAnimate> pop = Pop(R"(delayStartTime="1")");
  Wait(0.9f);
  EXPECT_EQ(AlphaOf(*pop), 0);
  // At 1.9 s the wait of 1 s and the opening are over, and the banner rests at full size.
  Wait(1);
  EXPECT_EQ(AlphaOf(*pop), 1);
  EXPECT_THAT(pop->content->transform().localScale(), IsAt(Vec3{1}));
  Wait(0.65f);
  // The window is already invisible but still exists here, which the next lines need; it is
  // destroyed within the following 0.1 s.
  ASSERT_TRUE(pop);
  EXPECT_EQ(AlphaOf(*pop), 0);
  EXPECT_THAT(pop->content->transform().localScale(), IsAt(Vec3{0.7f}));
  Wait(0.1f);
  EXPECT_FALSE(pop);
}

TEST_F(Windows, EachMotionStartsAwayComesToRestAndLeaves) {
  struct Case {
    const char* motion;
    Vec3 (Transform::*read)() const;
    Vec3 start, rest, end;
  };
  const Vec3 zero{0};
  // The MOVE kinds go on in one direction: MOVE_UP comes from below at -576 and leaves above at
  // 576. The others leave the way they came. An angle of -72 reads as 288.
  const Case cases[] = {
      {"FADE", &Transform::localScale, Vec3{1}, Vec3{1}, Vec3{1}},
      {"SCALE", &Transform::localScale, Vec3{0.7f}, Vec3{1}, Vec3{0.7f}},
      {"SPREAD", &Transform::localScale, Vec3{2.5f}, Vec3{1}, Vec3{2.5f}},
      {"ROTATE_X", &Transform::localEulerAngles, {288, 0, 0}, zero, {288, 0, 0}},
      {"ROTATE_Y", &Transform::localEulerAngles, {0, 288, 0}, zero, {0, 288, 0}},
      {"ROTATE_Z", &Transform::localEulerAngles, {0, 0, 288}, zero, {0, 0, 288}},
      {"MOVE_UP", &Transform::localPosition, {0, -576, 0}, zero, {0, 576, 0}},
      {"MOVE_DOWN", &Transform::localPosition, {0, 576, 0}, zero, {0, -576, 0}},
      {"MOVE_RIGHT", &Transform::localPosition, {-324, 0, 0}, zero, {324, 0, 0}},
      {"MOVE_LEFT", &Transform::localPosition, {324, 0, 0}, zero, {-324, 0, 0}},
  };
  for (const auto& [motion, read, start, rest, end] : cases) {
    SCOPED_TRACE(motion);
    // Disabling instead of destroying keeps the content alive, so its final position can still be
    // read after the window has closed.
    const auto& pop = Pop(fmt::format(R"(animatePopIn="{0}" animatePopOut="{0}" isFadeOutDisable="true")", motion));
    const Transform& content = pop.content->transform();
    EXPECT_THAT((content.*read)(), IsAt(start));
    Wait(0.7f);
    EXPECT_THAT((content.*read)(), IsAt(rest));
    Wait(1);
    EXPECT_THAT((content.*read)(), IsAt(end));
  }
}

TEST_F(Windows, TheFlagsDecideTheEndAndHowOftenTheCallbackRuns) {
  struct Case {
    const char* flags;
    bool isKept, isActive;
    int calls;
  };
  // The cases differ in what the end leaves behind: a hidden window, none, or one still active
  // whose callback has not run. PopEnd is called twice in a row, and the counts fix how many calls
  // result from that.
  for (const Case& expected : {Case{R"(isFadeOutDisable="true")", true, false, 2}, Case{"", false, false, 1},
                               Case{R"(isFadeOutDestroy="false")", true, true, 0}}) {
    SCOPED_TRACE(expected.flags);
    const Ref<UIPopAnimate> pop = Pop(fmt::format(R"(isAutoEndAnimate="false" {})", expected.flags));
    int calls = 0;
    pop->PopEnd(Counting(calls));
    pop->PopEnd();
    Wait(0.45f);
    EXPECT_EQ(calls, 0);
    Wait(0.3f);
    EXPECT_EQ(calls, expected.calls);
    EXPECT_EQ(pop != nullptr, expected.isKept);
    // The window may be gone by now, so the pointer is tested before its object is asked.
    EXPECT_EQ(pop && pop->object().activeSelf(), expected.isActive);
  }
}

TEST_F(Windows, AWindowReopenedWhileItClosesOrByItsCallbackStays) {
  for (const bool disables : {false, true}) {
    const Ref<UIPopAnimate> pop = Dialog();
    pop->isFadeOutDisable = disables;
    int calls = 0;
    pop->PopEnd(Counting(calls));
    Wait(0.1f);
    // Reopening 0.1 s into the closing still runs the callback once, but the window must be
    // neither hidden nor destroyed afterwards.
    pop->PopStart();
    Wait(1);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(pop && pop->object().activeSelf());

    // Now the callback itself reopens the window at the very end of the closing. What follows the
    // callback must notice this and leave the window alone.
    pop->PopEnd({pop.get(), &UIPopAnimate::PopStart});
    Wait(1);
    ASSERT_TRUE(pop && pop->object().activeSelf());
    EXPECT_EQ(AlphaOf(*pop), 1);
  }
}

// Ref is taken by value because the routine resumes after the call has returned, when the window
// may be gone. The flag is a reference and has to outlive the routine.
Routine ReopenAtFrameEnd(Ref<UIPopAnimate> pop, bool& isReopened) {
  co_await FrameEnd();
  isReopened = pop != nullptr;
  if (pop) pop->PopStart();
}

TEST_F(Windows, AClosedWindowCanBeReopenedForAsLongAsItExists) {
  UIBase& opener = Place<UIBase>("<UIBase/>");
  bool isReopened = true;
  // Each round lets one more frame of the closing pass before reopening, until the window no
  // longer exists at the frame's end. This covers every frame at which a reopening can meet the
  // closing. A window found alive must still be there 0.3 s later.
  for (int frames = 0; isReopened; ++frames) {
    const Ref<UIPopAnimate> pop = Pop(R"(isAutoEndAnimate="false" speedPopOut="0.05")");
    pop->PopEnd();
    Step(frames);
    opener.StartRoutine(ReopenAtFrameEnd(pop, isReopened));
    Wait(0.3f);
    ASSERT_EQ(pop != nullptr, isReopened) << frames;
  }
}

TEST_F(Windows, ABackdropOpenedAgainWhileItFadesInEndsAtTheAlphaItHadThen) {
  UIPopAnimate& pop = Dialog();
  const float darkness = pop.darkImage->alpha();
  pop.PopStart();
  Wait(1);
  EXPECT_FLOAT_EQ(pop.darkImage->alpha(), darkness);
  // The backdrop fades towards the alpha its image has when PopStart is called. Two frames into
  // the fade that is a small value, so the next call takes it as the new goal and the full
  // darkness is not reached again.
  pop.PopStart();
  Step(2);
  const float partly = pop.darkImage->alpha();
  ASSERT_GT(partly, 0);
  ASSERT_LT(partly, darkness / 2);
  pop.PopStart();
  Wait(1);
  EXPECT_FLOAT_EQ(pop.darkImage->alpha(), partly);
}

TEST_F(Windows, ADialogStaysOpenAndKeepsPressesFromWhatIsBehindUntilItCloses) {
  const SceneObject& behind = Build(R"(<object include="ui/GreenButton" position="0,-800"/>)", &canvas());
  UIBase& window = Dialog().object().Add<UIBase>();
  window.Init();
  // Three seconds are longer than a banner stays, so the dialog must be waiting for its close
  // button.
  Wait(3);
  EXPECT_TRUE(finger.Reaches(Find("btnClose")));
  EXPECT_FALSE(finger.Reaches(behind));
  window.Close();
  Wait(0.3f);
  EXPECT_TRUE(finger.Reaches(behind));
}

TEST_F(Windows, EveryTemplateOfTheSkinLoads) {
  const auto names = ListResources("templates/ui", ".xml");
  // Without this an empty folder would let the loop below pass without testing anything.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) EXPECT_NE(LoadTemplate("ui/" + name), nullptr) << name;
}

using PopUps = WidgetTest;

TEST_F(PopUps, EachWaitsForTheOneBeforeItAndAMissingOneHoldsTheQueue) {
  const auto& host =
      Place<Component>(R"(<UIManager/><object name="a" active="false"/><object name="b" active="false"/>)");
  int missingOpened = 0;
  for (const char* name : {"a", "b", "a"}) {
    // The name is captured by value since the loop variable changes before the callback runs; "a"
    // may be queued twice.
    PopUpManager::I().Push({kNoOwner, [&host, name] { host.object().Find(name)->SetActive(true); }}, name);
  }
  // There is no object called c, so its turn must not open anything.
  PopUpManager::I().Push(Counting(missingOpened), "c");
  for (const char* name : {"a", "b", "a"}) {
    // Repeated checks must not open the next window while the present one is active. Hiding it
    // below lets the queue move on.
    for (int frame = 0; frame < 3; ++frame) PopUpManager::I().Check();
    for (const char* window : {"a", "b"}) EXPECT_EQ(host.object().Find(window)->activeSelf(), *window == *name);
    host.object().Find(name)->SetActive(false);
  }
  // The manager must also cope with the destruction of a window it opened.
  host.object().Find("a")->DestroyNow();
  PopUpManager::I().Check();
  EXPECT_EQ(missingOpened, 0);
}

}  // namespace
