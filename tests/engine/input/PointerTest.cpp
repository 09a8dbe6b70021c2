/*
 * Sends presses, drags and wheel turns through the input and checks which objects respond and in
 * what order. The scripted finger works in positions on the logical screen. BuildCanvas makes its
 * buttons note their names in clicks, and PointerSpy writes the raw events to the log. Tests that
 * build several canvases in a loop destroy each one before the next, since it would otherwise stay
 * in the way of the finger.
 */
#include <fmt/format.h>

#include "engine/input/PointerRouter.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/ui/controls/Button.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// The middle of the logical screen, where an object on the canvas lies when it is given no
// position.
constexpr Vec2 kMiddle{540, 960};

/// Notes every pointer event of its object.
class PointerSpy final : public Behaviour,
                         public PressHandler,
                         public ClickHandler,
                         public HoverHandler,
                         public DragHandler,
                         public DropHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  void OnDrag(const PointerEvent&) override { Note("drag"); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }
  void OnDrop(const PointerEvent& event) override { Note("takes " + event.dragged->name()); }

 private:
  void Note(const std::string& what) const { Log(object().name() + " " + what); }
};

class Pointer : public EngineTest {
 protected:
  void Register(TypeRegistry& types) override { types.Add<PointerSpy>(); }

  SceneObject& BuildCanvas(std::string_view children) {
    SceneObject& canvas = Build(fmt::format(R"(<object name="canvas"><Canvas/>{}</object>)", children));
    for (Button* button : canvas.GetAllInChildren<Button>(Among::All)) {
      button->onClick.Add({button, [this, button] { clicks.push_back(button->object().name()); }});
    }
    return canvas;
  }
  SceneObject& BuildButton() {
    return *BuildCanvas(R"(<object name="ok" size="200,100"><Image/><Button/></object>)").Child(0);
  }

  ScriptedPointer finger;
  std::vector<std::string> clicks;
};

TEST_F(Pointer, APressAndReleaseWithinOneFrameBothCount) {
  BuildButton();
  Input& input = Single<Input>();
  input.QueueDown(kMiddle);
  input.QueueUp(kMiddle);
  input.QueueDown(kMiddle, PointerButton::Middle);
  input.QueueWheel(2);
  Step();
  // Press and release came within one frame, so both are reported although the button is no longer
  // held.
  EXPECT_TRUE(input.WentDown() && input.WentUp() && !input.IsHeld());
  // Two notches of the wheel read as 0.2, and the next frame is back at 0.
  EXPECT_FLOAT_EQ(input.wheelAxis(), 0.2f);

  // The middle button stayed down over the frame. Its release is reported under its own name and
  // makes no second click.
  input.QueueUp(kMiddle, PointerButton::Middle);
  Step();
  EXPECT_FALSE(input.WentDown() || input.WentUp());
  EXPECT_TRUE(input.WentUp(PointerButton::Middle));
  EXPECT_EQ(input.wheelAxis(), 0);
  EXPECT_THAT(clicks, ElementsAre("ok"));
}

TEST_F(Pointer, APressReachesWhatIsUppermostAndListening) {
  // The cover lies over "ok", being larger and later in the hierarchy. The second string names the
  // button that gets the click; an empty one means that the cover swallows the press, as an Image
  // without a Button does, or a Button whose group is not interactable.
  const struct {
    const char* cover;
    const char* reached;
  } cases[] = {
      {R"(<Image/><Button/>)", "cover"},
      {R"(<Image/>)", ""},
      {R"(<Image raycastTarget="false"/><Button/>)", "ok"},
      {R"(<Button/><object name="icon" size="50,50"><Image/></object>)", "cover"},
      {R"(<Image/><Button/><CanvasGroup blocksRaycasts="false"/>)", "ok"},
      {R"(<Image/><Button/><CanvasGroup interactable="false"/>)", ""},
      {R"(<Image/><Button/><Canvas overrideSorting="true" sortingOrder="-1"/>)", "ok"},
      {R"(<Image/><Button/><Canvas overrideSorting="true"/>)", "cover"},
      {R"(<Image/><Button/><Canvas overrideSorting="true" sortingOrder="9"/><Raycaster enabled="false"/>)", "ok"},
      {R"(<object name="clip" position="60,0" size="20,20"><RectClip/>
            <object name="cut" size="900,900"><Image/></object></object>)",
       "ok"},
  };
  // Some covers let the press through: an Image that is no raycast target, a lower sorting order,
  // or a disabled Raycaster even at order 9. In the last case the Image is large enough, but its
  // clip spans just 50 to 70 right of the middle.
  for (const auto& [cover, reached] : cases) {
    SceneObject& canvas = BuildCanvas(fmt::format(
        R"(<object name="ok" size="200,100"><Image/><Button/></object><object name="cover" size="300,300">{}</object>)",
        cover));
    clicks.clear();
    finger.Tap(kMiddle);
    EXPECT_EQ(clicks.empty() ? "" : clicks.front(), reached) << cover;
    // Reaches has to foretell what the tap really did, since other tests rely on it before they
    // tap.
    EXPECT_EQ(ScriptedPointer::Reaches(Find("ok")), std::string_view(reached) == "ok") << cover;
    canvas.DestroyNow();
  }
}

TEST_F(Pointer, AHigherSortingOrderBeatsALaterPlaceInTheHierarchy) {
  // By hierarchy alone the window would be on top, as it comes later. The order 29999 against 5
  // puts the blocker above it.
  BuildCanvas(R"(
    <object name="blocker" anchor="stretch"><Canvas overrideSorting="true" sortingOrder="29999"/><Image/><Button/></object>
    <object name="window" size="300,300"><Canvas overrideSorting="true" sortingOrder="5"/><Image/><Button/></object>)");
  finger.Tap(kMiddle);
  EXPECT_THAT(clicks, ElementsAre("blocker"));
}

TEST_F(Pointer, ADragTellsItsStoryInOrder) {
  BuildCanvas(R"(<object name="a" size="200,200"><Image/><PointerSpy/></object>
                 <object name="b" position="300,0" size="200,200"><Image/><PointerSpy/></object>)");
  finger.Down(kMiddle);
  // Ten units are too little for a drag, so nothing but the enter and the press is logged so far.
  finger.Move(kMiddle + Vec2{10, 0});
  EXPECT_THAT(TakeLog(), ElementsAre("a enter", "a down"));
  finger.Up(kMiddle + Vec2{300, 0});
  // The release carries the finger 300 units along in one go. The hover changes first, then the
  // drag begins and moves; the drop comes after the release, and the end of the drag comes last.
  // There is no click.
  EXPECT_THAT(TakeLog(), ElementsAre("a exit", "b enter", "a begin", "a drag", "a up", "b takes a", "a end"));
}

TEST_F(Pointer, AnInterruptedPressDoesNotClick) {
  // The button is destroyed, moved from under the finger, made not interactable, or hidden and
  // shown again with its canvas. The release then comes at the same spot and must not count as a
  // click.
  const std::function<void(SceneObject&)> interruptions[] = {
      [](SceneObject& button) { button.DestroyNow(); },
      [](SceneObject& button) {
        button.transform().setAnchoredPosition({400, 0});
      },
      [](SceneObject& button) { button.Get<Button>()->setInteractable(false); },
      [](SceneObject& button) {
        button.parent()->SetActive(false);
        button.parent()->SetActive(true);
      },
  };
  for (const auto& interrupt : interruptions) {
    SceneObject& button = BuildButton();
    // Fetched before the interruption, because the first one destroys the button and its parent
    // could no longer be asked for.
    SceneObject& canvas = *button.parent();
    finger.Down(kMiddle);
    interrupt(button);
    finger.Up(kMiddle);
    EXPECT_THAT(clicks, IsEmpty());
    canvas.DestroyNow();
  }
}

TEST_F(Pointer, APressWhoseReleaseWasLostEndsWithTheNextPress) {
  SceneObject& button = BuildButton();
  finger.Down(kMiddle);
  // The first press never gets its release. A tap in the corner, off the button, has to end it
  // without a click.
  finger.Tap(Vec2{5, 5});
  EXPECT_FALSE(button.Get<Button>()->isPressed());
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Pointer, TheTapThatDestroysAWindowStillCountsAsOverTheUi) {
  SceneObject& button = BuildButton();
  // The handler destroys the whole canvas, and with it the button whose click is still being
  // handled.
  button.Get<Button>()->onClick.Add({&button, [&] { button.parent()->DestroyNow(); }});
  int announced = 0;
  // The control arrives as null because the button is already gone. Just such calls are counted,
  // so the 1 below also proves that the click was announced.
  Single<ClickFeedback>().onClick.Add({kNoOwner, [&](Selectable* control) { announced += control ? 0 : 1; }});
  finger.Tap(button);
  EXPECT_TRUE(Single<PointerRouter>().IsOverUi());
  EXPECT_EQ(announced, 1);
  // The same spot is tapped again with nothing left there, so the earlier answer must not linger.
  finger.Tap(kMiddle);
  EXPECT_FALSE(Single<PointerRouter>().IsOverUi());
}

TEST_F(Pointer, AnEventTriggerMakesTheCallsBoundToEachEventAlsoInACopy) {
  SceneObject& original = *BuildCanvas(R"xml(
    <object name="pad" size="200,200"><Image/>
      <EventTrigger><entries>
        <item on="Down" call="lamp:SetActive(true)"/><item on="Up" call="lamp:SetActive(false)"/>
      </entries></EventTrigger>
      <object name="lamp" active="false"/>
    </object>)xml")
                               .Child(0);
  // The copy comes later under the same canvas and covers the original, so the finger presses the
  // copy. Its calls must find its own lamp and not the original's.
  SceneObject& lamp = *original.Clone(original.parent()).Find("lamp");
  finger.Down(kMiddle);
  EXPECT_TRUE(lamp.activeSelf());
  // The release happens far off the pad but still goes to the object that was pressed.
  finger.Up({5, 5});
  EXPECT_FALSE(lamp.activeSelf());
}

/// Grows its object a little in each frame, from whatever scale it finds.
class Grower final : public Behaviour {
  // Builds on the scale it reads, so a squash that set the scale outright, instead of undoing its
  // own share, would spoil the sum.
  void OnUpdate() override { transform().setLocalScale(transform().localScale() + 0.01f); }
};

TEST_F(Pointer, ASquashSpringsBackAndLeavesOtherScalingAlone) {
  SceneObject& button = BuildButton();
  // One unit inside the upper edge, as half the height is 50. Squashed below 0.95 the edge sinks
  // under 47.5, away from the finger, and yet the release has to click.
  const Vec2 edge = kMiddle + Vec2{0, 49};
  finger.Down(edge);
  Wait(0.5f);
  EXPECT_LT(button.transform().localScale().y, 0.95f);
  finger.Up(edge);
  EXPECT_THAT(clicks, ElementsAre("ok"));

  button.Add<Grower>();
  Step(100);
  // A hundred steps of 0.01 on top of 1 make 2, provided that the spring back leaves nothing of
  // the squash behind.
  EXPECT_NEAR(button.transform().localScale().y, 2, 1e-3);
}

TEST_F(Pointer, AButtonHiddenWhileSquashedComesBackWhole) {
  SceneObject& button = BuildButton();
  finger.Down(kMiddle);
  button.SetActive(false);
  // Hiding undoes the squash at once, without waiting for a frame. Showing the button again must
  // not bring it back.
  EXPECT_EQ(button.transform().localScale(), Vec3{1});
  button.SetActive(true);
  Step();
  EXPECT_EQ(button.transform().localScale(), Vec3{1});
}

}  // namespace
