#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "widgets/WidgetTest.h"
#include "widgets/animation/PresetTween.h"
#include "widgets/animation/UIGroupAnimate.h"
#include "widgets/animation/UIGroupFade.h"
#include "widgets/animation/UIHorseRaceLamp.h"

using namespace engine;
using namespace testing;

namespace {

using Groups = WidgetTest;
using Presets = WidgetTest;

float AlphaOf(const SceneObject& object) { return object.Get<Graphic>()->alpha() * CanvasGroup::AlphaOf(object); }

/// The x scale, z angle and alpha.
Vec3 LookOf(const SceneObject& object) {
  return {object.transform().localScale().x, DeltaAngle(0, object.transform().localEulerAngles().z), AlphaOf(object)};
}

TEST_F(Presets, EachPlaysOnceAtATimeAndAgainAfterBeingCutOff) {
  const std::tuple<const char*, Vec3, Vec3> cases[] = {{"PunchScale", {1.05f, 0, 1}, {1, 0, 1}},
                                                       {"PunchRotate", {1, 15, 1}, {1, 0, 1}},
                                                       {"FadeInOut", {1, 0, 0.5f}, {1, 0, 1}},
                                                       {"FadeWave", {0, 0, 0}, {1.5f, 0, 0}},
                                                       {"JellyBounce", {1.05f, 0, 1}, {1, 0, 1}}};
  for (const auto& [type, furthest, atEnd] : cases) {
    SCOPED_TRACE(type);
    auto& preset =
        Place<PresetTween>(fmt::format(R"(<Image/><PresetTween type="{}" power="0.5" duration="1"/>)", type));
    Vec3 reach{0};
    for (int frame = 0; frame < 62; ++frame) {
      if (frame == 0 || frame == 30) preset.RunTween();
      reach = glm::max(reach, glm::abs(LookOf(preset.object()) - Vec3{1, 0, 1}));
      Step();
    }
    EXPECT_LE(glm::distance(reach, glm::abs(furthest - Vec3{1, 0, 1})), glm::length(reach) / 10);
    EXPECT_THAT(LookOf(preset.object()), IsAt(atEnd));
    EXPECT_FALSE(preset.isTween());
    preset.RunTween();
    preset.setEnabled(false);
    EXPECT_FALSE(preset.isTween());
  }
}

TEST_F(Groups, AChildComesFromAndLeavesToItsOwnSide) {
  struct Pose {
    Vec3 position{-100, -50, 0};
    Vec3 look{2, 0, 1};
  };
  const std::tuple<const char*, Pose, Pose> cases[] = {
      {"Fade", {.look{2, 0, 0.5f}}, {.look{2, 0, 0}}},
      {"MoveCenterHorizontal", {{-140, -50, 0}}, {{-180, -50, 0}}},
      {"MoveCenterVertical", {{-100, -40, 0}}, {{-100, -70, 0}}},
      {"Scale", {.look{0.5f, 0, 1}}, {.look{0, 0, 1}}},
      {"MoveBottomToTop", {{-100, -250, 0}, {2, 0, 0}}, {{-100, -450, 0}, {2, 0, 0}}},
  };
  for (const auto& [type, before, after] : cases) {
    SCOPED_TRACE(type);
    auto& group =
        Place<UIGroupAnimate>(fmt::format(R"(<UIGroupAnimate animateType="{}" easeValuePopIn="0.5" delayTime="0.1"/>
        <object position="-100,-50" size="80,20" scale="2" active="false"><Image/></object>)",
                                          type));
    const auto expectAfter = [&](float seconds, const Pose& pose) {
      Wait(seconds);
      EXPECT_THAT(group.object().Child(0)->transform().localPosition(), IsAt(pose.position));
      EXPECT_THAT(LookOf(*group.object().Child(0)), IsAt(pose.look));
    };
    expectAfter(0.05f, before);
    expectAfter(1, {});
    group.PopEnd();
    expectAfter(1, after);
    group.PopEnd();
    group.PopStart();
    expectAfter(1, {});
  }
}

TEST_F(Groups, ChildrenEnterInOrderAndLeaveInReverse) {
  auto& group = Place<UIGroupAnimate>(R"(<UIGroupAnimate speedPopIn="0.01" speedPopOut="0.01"/>
      <object><Image/></object><object/><object><Text/></object><object><Image/></object>)");
  std::string story;
  for (int tenth = 0; tenth < 8; ++tenth) {
    if (tenth == 3) group.PopEnd();
    Wait(0.05f);
    for (const Graphic* graphic : group.object().GetAllInChildren<Graphic>())
      story += graphic->alpha() == 1 ? '1' : '0';
    story += ' ';
    Wait(0.05f);
  }
  EXPECT_EQ(story, "100 110 111 111 111 110 100 000 ");
}

TEST_F(Groups, AFadeHoldsAndReportsItsEndAndARestartLeavesOutTheFadeIn) {
  auto& fade = Place<UIGroupFade>(R"(<UIGroupFade autoStart="true" fadeIn="1"/>)");
  int ends = 0;
  fade.onFadeOut.Add(Counting(ends));
  const auto alphaAfter = [&](float seconds) { return Wait(seconds), CanvasGroup::AlphaOf(fade.object()); };
  EXPECT_NEAR(alphaAfter(0.25f), 0.156f, 0.001f);
  EXPECT_EQ(alphaAfter(2.7f), 1);
  EXPECT_NEAR(alphaAfter(0.33f), 0.5f, 0.11f);
  EXPECT_EQ(alphaAfter(2), 0);
  fade.Restart();
  EXPECT_EQ(alphaAfter(0.1f), 1);
  fade.FadeOut();
  EXPECT_EQ(alphaAfter(0.6f), 0);
  EXPECT_EQ(ends, 2);
}

TEST_F(Groups, ATickerBringsEachChildUpFromBelowInTurn) {
  auto& ticker = Place<UIHorseRaceLamp>(R"(<UIHorseRaceLamp transitionTime="0.5"/><object/><object/><object/>)");
  const auto heightsAfter = [&](float seconds) {
    Wait(seconds);
    Vec3 heights;
    for (const int i : {0, 1, 2}) heights[i] = ticker.object().Child(i)->transform().localPosition().y;
    return heights;
  };
  EXPECT_EQ(heightsAfter(0.8f), Vec3(0, 60, 120));
  EXPECT_EQ(heightsAfter(1), Vec3(60, 0, -60));
  ticker.setEnabled(false);
  EXPECT_EQ(heightsAfter(5), Vec3(60, 0, -60));
  ticker.setEnabled(true);
  EXPECT_EQ(heightsAfter(1.8f), Vec3(-60, 60, 0));
  EXPECT_EQ(heightsAfter(1), Vec3(0, -60, 60));
}

TEST_F(Groups, ATickerLetsAMoveThatOutlastsItsTurnRunToItsEnd) {
  auto& ticker = Place<UIHorseRaceLamp>(R"(<UIHorseRaceLamp transitionTime="1.5"/><object/><object/><object/>)");
  const Transform& first = ticker.object().Child(0)->transform();
  // At 1 s the first child starts rising out; at 2 s it is put below, but its rise still has half a second to run.
  Wait(2.1f);
  EXPECT_GT(first.localPosition().y, 0);
  Wait(0.5f);
  EXPECT_EQ(first.localPosition().y, 60);
}

}  // namespace
