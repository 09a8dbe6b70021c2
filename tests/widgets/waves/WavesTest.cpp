/*
 * Samples sine-driven components at chosen moments of their period, which lasts 4 s by default.
 * After 1 s a wave is at its crest, after 2 s back at the middle and after 3 s at its trough. The
 * tests use this to compare positions, scales, angles and colours with exact figures.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "widgets/WidgetTest.h"
#include "widgets/waves/BhvSine.h"

using namespace engine;

namespace {

using Waves = WidgetTest;

TEST_F(Waves, EachShapeHasItsValuesOverAPeriodAndBeforeIt) {
  // The values belong to the middle of each quarter of the period, away from the jumps of the
  // square and sawtooth shapes. For the sine, 2 * sin(45°) = 1.414.
  const std::pair<const char*, std::array<float, 4>> cases[] = {
      {"sine", {1.414f, 1.414f, -1.414f, -1.414f}},
      {"triangle", {1, 1, -1, -1}},
      {"sawtooth", {-1.5f, -0.5f, 0.5f, 1.5f}},
      {"reverseSawtooth", {1.5f, 0.5f, -0.5f, -1.5f}},
      {"square", {-2, -2, 2, 2}},
  };
  for (const auto& [wave, values] : cases) {
    auto& sine = Place<BhvSine>(fmt::format(R"(<BhvSine wave="{}" magnitude="2" periodOffset="-2.5"/>)", wave));
    // The offset of -2.5 puts the first sample at -1.5 s, which is the third quarter of the period
    // before. The next ones fall at -0.5, 0.5 and 1.5 s, hence the order 2, 3, 0, 1.
    for (const int quarter : {2, 3, 0, 1}) {
      Wait(1);
      EXPECT_NEAR(sine.GetValue(), values[quarter], 0.01f) << wave << ' ' << quarter;
    }
  }
}

TEST_F(Waves, EachMovementDrivesItsOwnAxis) {
  // The scale swings around its resting 1, so a magnitude of 30 peaks at 31; positions and angles
  // swing around 0.
  const std::tuple<const char*, Vec3 (Transform::*)() const, Vec3> cases[] = {
      {R"(BhvSine movement="depth")", &Transform::localPosition, {0, 0, 30}},
      {R"(BhvSine movement="scale")", &Transform::localScale, {31, 31, 31}},
      {R"(BhvSine movement="scaleY")", &Transform::localScale, {1, 31, 1}},
      {R"(BhvSine movement="eulerX")", &Transform::localEulerAngles, {30, 0, 0}},
      {R"(BhvSine movement="eulerZ")", &Transform::localEulerAngles, {0, 0, 30}},
      {R"(BhvSineRotate rotateAxis="Y")", &Transform::localEulerAngles, {0, 30, 0}},
  };
  for (const auto& [component, read, atCrest] : cases) {
    auto& sine = Place<SineBase>(fmt::format(R"(<{} magnitude="30"/>)", component));
    // Five seconds are one period and a quarter, so the wave is at its crest for the second time.
    Wait(5);
    EXPECT_THAT((sine.transform().*read)(), IsAt(atCrest)) << component;
  }
}

TEST_F(Waves, AGroupIsStaggeredAndAChildSwingsAroundWhereItIsPut) {
  auto& group = Place<BhvSineGroup>(R"(<BhvSineGroup intervalTime="0.5"/><object/><object/><object/>)");
  Transform& first = group.object().Child(0)->transform();
  Wait(0.5f);
  // The child is moved from outside in mid-swing. The shift of 10 must be taken as a new centre,
  // not overwritten by the next frame: at 2 s the wave is at 0 and the child at 10.
  first.setLocalPosition(first.localPosition() + Vec3{0, 10, 0});
  Wait(1.5f);
  EXPECT_THAT(first.localPosition(), IsAt(Vec3(0, 10, 0)));
  // Two intervals of 0.5 s put the third child one second ahead, at 3 s of the period, which is
  // the trough.
  EXPECT_THAT(group.object().Child(2)->transform().localPosition(), IsAt(Vec3(0, -1, 0)));
}

TEST_F(Waves, AMaterialAndAGraphicPulseBetweenWhiteAndRed) {
  auto& renderer = Place<MeshRenderer>("<MeshRenderer/><MaterialSineColor/>");
  auto& image = Place<Image>("<Image/><UISineColor/>");
  // Green is 0 at full red and 1 at white. It starts halfway, so one second brings the red end,
  // two the middle and three the white end.
  for (const float green : {0.0f, 0.5f, 1.0f}) {
    Wait(1);
    EXPECT_NEAR(renderer.material().color.g, green, 0.01f);
    EXPECT_NEAR(image.color().g, green, 0.01f);
  }
}

}  // namespace
