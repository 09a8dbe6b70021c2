/*
 * Drives toggles, a slider and text fields with a scripted finger and checks what a user or
 * listener would notice. Templates are XML put under a canvas, and the helpers take only the
 * attributes that vary. Results come back through listeners, the fixture's log or the objects
 * themselves. Expected positions follow from a control's size around the screen's middle.
 */
#include <fmt/format.h>

#include "engine/input/PointerRouter.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// A control built without a position is centred here, so the 400 wide slider runs from x 340 to
// 740.
constexpr Vec2 kMiddle{540, 960};

class Controls : public EngineTest {
 protected:
  template <class Control>
  Control& BuildControl(const std::string& xml) {
    return *Build(R"(<object name="canvas"><Canvas/>)" + xml + "</object>").GetInChildren<Control>();
  }

  Slider& BuildSlider(std::string_view attributes) {
    return BuildControl<Slider>(fmt::format(R"(
      <object name="slider" size="400,100"><Image/><Slider fill="fill" handle="handle" {}/>
        <object name="fill" anchor="stretch"/><object name="handle" size="80,80"/>
      </object>)",
                                            attributes));
  }

  InputField& BuildField(std::string_view attributes) {
    auto& field = BuildControl<InputField>(fmt::format(R"(
      <object name="field" size="600,100"><Image/><InputField label="label" placeholder="hint" {}/>
        <object name="hint"/><object name="label" anchor="stretch"><Text align="Left"/></object>
      </object>)",
                                                       attributes));
    field.onEndEdit.Add({kNoOwner, [this](std::string text) { edits.push_back(text); }});
    return field;
  }

  ScriptedPointer finger;
  std::vector<std::string> edits;
};

TEST_F(Controls, AGroupKeepsExactlyOneToggleOn) {
  auto& group = BuildControl<ToggleGroup>(R"(
    <object name="group"><ToggleGroup/>
      <object name="a" size="99,99"><Image/><Toggle isOn="true" group=".." onMark="mark"/><object name="mark"/></object>
      <object name="b" position="200,0" size="99,99"><Image/><Toggle group=".."/></object>
    </object>)");
  for (Toggle* toggle : group.object().GetAllInChildren<Toggle>()) {
    toggle->onValueChanged.Add({toggle, [toggle](bool isOn) { Log(toggle->object().name() + (isOn ? "+" : "-")); }});
  }
  // While the group forbids switching off, tapping the toggle that is on changes nothing and calls
  // no listener.
  finger.Tap(Find("a"));
  EXPECT_THAT(TakeLog(), IsEmpty());
  finger.Tap(Find("b"));
  EXPECT_THAT(TakeLog(), ElementsAre("a-", "b+"));
  EXPECT_FALSE(Find("a").Find("mark")->activeSelf());

  group.allowSwitchOff = true;
  finger.Tap(Find("b"));
  EXPECT_EQ(group.current(), nullptr);
}

TEST_F(Controls, ASliderJumpsToAPressButItsHandleIsHeldWhereItWasGrabbed) {
  Slider& slider = BuildSlider("");
  std::vector<float> values;
  slider.onValueChanged.Add({kNoOwner, [&](float value) { values.push_back(value); }});
  // The track starts 200 left of the middle, so the press means (100 + 200) / 400 = 0.75 and a
  // fill 300 wide.
  finger.Tap(kMiddle + Vec2{100, 0});
  EXPECT_FLOAT_EQ(Find("fill").transform().size().x, 300);

  // The handle stands at +100 and is grabbed 25 to its right. It keeps that offset, ending at 0
  // with value 0.5; a jump to the finger would give 0.5625.
  finger.Drag(kMiddle + Vec2{125, 0}, kMiddle + Vec2{25, 0}, 1);
  finger.Drag(kMiddle, kMiddle + Vec2{500, 300}, 2);
  EXPECT_THAT(values, ElementsAre(0.75f, 0.5f, 1));
  EXPECT_FLOAT_EQ(LocalToScreenPoint(Find("handle")).x, 740);
}

TEST_F(Controls, ASliderFollowsItsDirectionRangeAndSteps) {
  Slider& slider = BuildSlider(R"(direction="RightToLeft" minValue="10" maxValue="14" wholeNumbers="true")");
  EXPECT_EQ(slider.value(), 10);
  // Counted from the right edge this is (200 + 90) / 400 = 0.725, so 10 + 0.725 * 4 = 12.9 rounds
  // to 13. The fill covers three quarters, from 740 back to 440.
  finger.Tap(kMiddle - Vec2{90, 0});
  EXPECT_EQ(slider.value(), 13);
  EXPECT_FLOAT_EQ(ScreenRectOf(Find("fill")).min.x, 440);
}

TEST_F(Controls, AFieldKeepsOnlyWhatItsTypeAndLimitAllow) {
  // In turn: a line break is dropped but a tag stays as plain text; the limit counts characters,
  // not bytes; a minus sign counts only in front; a password is kept as typed and shown as dots.
  const struct {
    const char* attributes;
    const char* typed;
    const char* text;
    const char* shown;
  } cases[] = {
      {R"(text="old")", "a\n<b>果", "a<b>果", "a<b>果"},
      {R"(characterLimit="2")", "苹果汁", "苹果", "苹果"},
      {R"(contentType="Integer")", "-1x-2.", "-12", "-12"},
      {R"(contentType="Password")", "密1", "密1", "••"},
  };
  for (const auto& [attributes, typed, text, shown] : cases) {
    InputField& field = BuildField(attributes);
    finger.Tap(field.object());
    finger.Enter(typed);
    EXPECT_THAT(std::exchange(edits, {}), ElementsAre(text));
    EXPECT_EQ(Find("label").Get<Text>()->text(), shown);
    EXPECT_FALSE(Find("label").Get<Text>()->rich());
    // The next round builds objects with the same names, which Find must not confuse with these.
    Find("canvas").DestroyNow();
  }
}

TEST_F(Controls, EditingKeysWorkOnWholeCharacters) {
  InputField& field = BuildField(R"(text="苹果汁")");
  finger.Tap(field.object());
  // Right and Left leave the caret before 汁. Backspace removes 果, the one after Home finds nothing
  // to remove, and Delete takes 苹, so only 汁 is left.
  for (const Key key : {Key::Right, Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete}) {
    finger.Press(key);
  }
  finger.Type("橙");
  EXPECT_EQ(field.text(), "橙汁");

  // This lies 5 inside the field's left edge, which puts the caret before the first character.
  finger.Tap(kMiddle - Vec2{295, 0});
  finger.Type("鲜");
  EXPECT_EQ(field.text(), "鲜橙汁");
  // Escape ends the edit with the text it began with, and that is what the listener gets.
  finger.Press(Key::Escape);
  EXPECT_THAT(edits, ElementsAre("苹果汁"));
}

TEST_F(Controls, AnEditEndsOnceWithAPressElsewhereAndSilentlyWithItsWindow) {
  InputField& field = BuildField("");
  const SceneObject& hint = Find("hint");
  finger.Tap(field.object());
  finger.Type("7");
  EXPECT_FALSE(hint.activeSelf());
  // The press outside ends the edit and reports 7; the 8 then reaches no field and causes no
  // second report.
  finger.Tap(Vec2{5, 5});
  finger.Enter("8");
  EXPECT_THAT(edits, ElementsAre("7"));

  finger.Tap(field.object());
  finger.Press(Key::Backspace);
  EXPECT_TRUE(hint.activeSelf());
  EXPECT_TRUE(Single<PointerRouter>().wantsText());
  // Hiding the field withdraws the request for text input without reporting an edit.
  field.object().SetActive(false);
  EXPECT_FALSE(Single<PointerRouter>().wantsText());
  EXPECT_THAT(edits, ElementsAre("7"));
}

}  // namespace
