/*
 * Sets indices on widgets that choose among children, sprites, colours or positions, and checks
 * both the stored index and what is seen. A widget is built from XML, given an index that is often
 * out of range, and then read back through its object, its images or its children. Swatch is a
 * small component of these tests that receives a colour through a bound method.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/WidgetTest.h"
#include "widgets/index/UIColorIndex.h"
#include "widgets/index/UIFrameIndex.h"
#include "widgets/index/UIPositionIndex.h"
#include "widgets/index/UISwitchChild.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0, 1};

class Swatch final : public Component {
 public:
  // The binding ".:Swatch.Paint" in the colour test finds the method by this registered name, so
  // the two must agree.
  static void Describe(Fields<Swatch>& fields) { fields.Method("Paint", &Swatch::Paint); }
  void Paint(Color given) { color = given; }

  Color color;
};

class Index : public WidgetTest {
 protected:
  // The base registers the types the other tests rely on, so it has to run as well; Swatch must be
  // known before XML that names it is loaded.
  void Register(TypeRegistry& types) override {
    WidgetTest::Register(types);
    types.Add<Swatch>();
  }
};

TEST_F(Index, ASwitcherShowsTheChildrenThatItsModeAndIndexName) {
  struct Case {
    const char* settings;
    int written, stored;
    const char* shown;
  };
  // With one child shown, 9 is held to the last index, 3; when counting, it is held to the number
  // of children, 4. Reverse counts from the end, so 3 shows the last three, and HIDE_COUNT with 1
  // hides the first.
  const Case cases[] = {
      {"", 1, 1, "-x--"},
      {"", 9, 3, "---x"},
      {"", -2, 0, "x---"},
      {R"(mode="DISPLAY_COUNT")", 9, 4, "xxxx"},
      {R"(mode="DISPLAY_COUNT" isReverse="true")", 3, 3, "-xxx"},
      {R"(mode="HIDE_COUNT")", 1, 1, "-xxx"},
      {R"(action="SCALE_ZERO")", 2, 2, "--x-"},
  };
  for (const auto& [settings, written, stored, shown] : cases) {
    auto& switcher =
        Place<UISwitchChild>(fmt::format("<UISwitchChild {}/><object/><object/><object/><object/>", settings));
    switcher.setIndex(written);
    std::string states;
    for (const SceneObject* child : switcher.object().children()) {
      // SCALE_ZERO hides a child by its scale and leaves it active, so both have to be looked at.
      states += child->activeSelf() && child->transform().localScale().x > 0 ? 'x' : '-';
    }
    EXPECT_EQ(states, shown) << settings;
    EXPECT_EQ(switcher.index(), stored) << settings;
  }
}

TEST_F(Index, ASwitcherDrivesTheIndexOfThoseChildrenThatHaveOne) {
  auto& switcher = Place<UISwitchChild>(R"(<UISwitchChild action="FRAME_INDEX" isReverse="true"/><object/>
      <object name="star" position="7,0"><Image/><UIFrameIndex sprites="skin/starOff; skin/starOn"/></object>)");
  // Child 0 is chosen, which in reverse gives the star, not chosen, frame 1. The first child has
  // no index component and is passed over.
  switcher.setIndex(0);
  EXPECT_EQ(Find("star").Get<Image>()->sprite()->name(), "skin/starOn");
  EXPECT_EQ(switcher.GetActiveChild(), switcher.object().Child(0));
  // An index outside the range still yields a position: -3 gives that of the second child.
  EXPECT_EQ(switcher.GetChildPosition(-3), Find("star").transform().position());
}

TEST_F(Index, AFrameIsClampedSizedAndKeptOverAnEmptyEntry) {
  auto& frame = Place<UIFrameIndex>(R"(<Image/><UIFrameIndex sprites="skin/close; skin/starOn"/>)", R"(size="10,10")");
  frame.setIndex(7);
  EXPECT_EQ(frame.index(), 1);
  EXPECT_EQ(frame.transform().size(), frame.sprites[1]->size);
  // With the size locked, the change to the first sprite leaves the size of the second in place.
  frame.lockedSize = true;
  frame.setIndex(-2);
  EXPECT_EQ(frame.transform().size(), frame.sprites[1]->size);
  // An empty entry keeps the sprite shown before it, although the index moves on to 1.
  frame.sprites[1] = nullptr;
  frame.setIndex(1);
  EXPECT_EQ(frame.GetImage()->sprite(), frame.sprites[0]);
}

TEST_F(Index, AColourGoesToGraphicsEffectsOrABoundMethod) {
  auto& colors =
      Place<UIColorIndex>(R"(<Image/><Swatch/><UIColorIndex colors="#000000; #ff0000" colorEvent=".:Swatch.Paint"/>
      <object name="label"><Text outline="3"/></object>)");
  const Text& label = *Find("label").Get<Text>();
  colors.setIndex(5);
  EXPECT_EQ(colors.object().Get<Image>()->color(), kRed);
  // Without forEachChild the colour stops at the widget's own graphic.
  EXPECT_EQ(label.color(), kWhite);

  colors.forEachChild = true;
  colors.setIndex(0);
  // The type now aims at the effect: index 1 turns the outline red while the text keeps the black
  // that index 0 gave it.
  colors.colorType = UIColorIndex::TYPE::Shadow;
  colors.setIndex(1);
  EXPECT_EQ(label.color(), kBlack);
  EXPECT_EQ(label.outlineColor(), kRed);

  colors.colorType = UIColorIndex::TYPE::Event;
  // The index is 1 already, so setting it again must still apply the colour, here by calling
  // Paint.
  colors.setIndex(1);
  EXPECT_EQ(colors.object().Get<Swatch>()->color, kRed);
}

TEST_F(Index, APositionAppliesOnlyOnceTheObjectHasComeUp) {
  auto& position = Place<UIPositionIndex>(R"(<UIPositionIndex postions="1,2,0; 3,4,0"/>)", R"(active="false")");
  // An index given before the object has come up moves nothing, and waking the object does not
  // make up for it. The later 9 is held to the last entry.
  position.setIndex(1);
  position.object().SetActive(true);
  EXPECT_THAT(position.transform().localPosition(), IsAt(Vec3{0}));
  position.setIndex(9);
  EXPECT_THAT(position.transform().localPosition(), IsAt(Vec3(3, 4, 0)));
}

TEST_F(Index, AWidgetWithNothingToChooseFromStaysAtZero) {
  for (const char* type : {"UIFrameIndex", "UIColorIndex", "UISwitchChild", "UIPivotIndex", "UIPositionIndex",
                           "UIToggle", "BhvSpriteIndex", "BhvTextureIndex"}) {
    // The widgets are fetched through their common interface, so one loop covers them. With no
    // entries or children, 3 has no valid place to be held to and the index stays 0.
    auto& widget = Place<IUIIndex>(fmt::format("<Image/><{}/>", type));
    widget.setIndex(3);
    EXPECT_EQ(widget.index(), 0) << type;
  }
}

}  // namespace
