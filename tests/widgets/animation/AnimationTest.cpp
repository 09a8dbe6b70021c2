#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "foundation/pools/BhvEasyPool.h"
#include "widgets/WidgetTest.h"
#include "widgets/animation/TimeTrigger.h"
#include "widgets/animation/UIAmnScale.h"
#include "widgets/animation/UIBhvAmn.h"
#include "widgets/animation/UIButtonItem.h"
#include "widgets/animation/UIImageFlyTo.h"

using namespace engine;

namespace {

class Animation : public WidgetTest {
 protected:
  UIImageFlyTo& Burst(std::string_view settings) {
    WriteResource("templates/coin.xml", R"(<object scale="2"/>)");
    return Place<UIImageFlyTo>(fmt::format(R"(<BhvEasyPool cloneObject="@coin"/><UIImageFlyTo {}/>)", settings));
  }
  static auto InFlight(const UIImageFlyTo& burst) {
    return std::ranges::count_if(burst.object().children(), &SceneObject::activeSelf);
  }
};

TEST_F(Animation, StepsPlayByPriorityAndEachPlayEndsWithTheLatestCallback) {
  auto& steps = Place<UIBhvAmn>(R"(<Image/><UIBhvAmn><bhvItemArr>
      <item actionType="Move" from="0,50,0" to="100,0,0" runTime="0.5" joinType="Append" priority="2"/>
      <item actionType="Scale" to="2,2,2" runTime="0.3" joinType="Append"/>
      <item actionType="Alpha" to="0,0,0.5" runTime="0.3"/></bhvItemArr></UIBhvAmn>)");
  int first = 0;
  int second = 0;
  EXPECT_EQ(steps.Act(Counting(first)), 0.5f);
  Wait(0.3f);
  EXPECT_THAT(steps.transform().localScale(), IsAt(Vec3{2}));
  EXPECT_THAT(steps.transform().localPosition(), IsAt(Vec3(0, 50, 0)));
  EXPECT_EQ(steps.object().Get<Image>()->alpha(), 0.5f);
  steps.Act(Counting(second));
  Wait(1);
  EXPECT_THAT(steps.transform().localPosition(), IsAt(Vec3(100, 0, 0)));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 2);

  steps.bhvItemArr.clear();
  EXPECT_EQ(steps.Act(Counting(first)), 0);
  EXPECT_EQ(first, 1);
}

TEST_F(Animation, FeedbackPlaysOnceToItsEndEvenWhenHidden) {
  for (const std::string_view type : {"PunchScale", "PunchRotate", "FadeInOut", "FadeWave", "JellyBounce"}) {
    SCOPED_TRACE(type);
    auto& item = Place<UIButtonItem>(fmt::format(R"(<Image/><UIButtonItem type="{}"/>)", type));
    const auto look = [&] { return std::pair(item.transform().localToWorld(), item.object().Get<Image>()->alpha()); };
    const auto atRest = look();
    item.RunTween();
    Wait(0.1f);
    EXPECT_NE(look(), atRest);
    item.RunTween();
    item.object().SetActive(false);
    Wait(0.22f);
    EXPECT_FALSE(item.isTween());
    EXPECT_EQ(look().second, type == "FadeWave" ? 0 : 1);
    EXPECT_THAT(item.transform().localScale(), IsAt(Vec3{type == "FadeWave" ? 2.0f : 1.0f}));
  }
}

TEST_F(Animation, APulseSwaysToBothSidesRestsAndRepeats) {
  auto& pulse = Place<UIAmnScale>(R"(<UIAmnScale scaleType="WithRotateMove" posOffset="4,6,0" isRunOnEnable="true"/>)");
  for (int cycle = 0; cycle < 2; ++cycle) {
    for (const float side : {-1.0f, 1.0f}) {
      Wait(0.1f);
      EXPECT_NEAR(pulse.transform().localScale().x, 1.1f, 0.01f);
      EXPECT_NEAR(pulse.transform().localPosition().x, 4 * side, 0.1f);
      EXPECT_NEAR(DeltaAngle(0, pulse.transform().localEulerAngles().z), -5 * side, 0.1f);
      Wait(0.1f);
    }
    Wait(2);
  }
}

TEST_F(Animation, APulseStoppedBeforeItBeginsNeverRuns) {
  auto& pulse = Place<UIAmnScale>(R"(<UIAmnScale isRunOnEnable="true"/>)");
  pulse.Stop();
  Wait(0.1f);
  EXPECT_EQ(pulse.transform().localScale().x, 1);
  pulse.Play();
  Wait(0.1f);
  EXPECT_GT(pulse.transform().localScale().x, 1);
}

TEST_F(Animation, APulseAskedForWhileHiddenStartsWhenShown) {
  auto& pulse = Place<UIAmnScale>(R"(<UIAmnScale isRunOnEnable="true"/>)");
  pulse.object().SetActive(false);
  pulse.Play();
  pulse.object().SetActive(true);
  Wait(0.1f);
  EXPECT_GT(pulse.transform().localScale().x, 1);
}

TEST_F(Animation, AStoppedPulseEndsEveryTweenOfItsObjectButAnUnplayedOneNone) {
  for (const bool played : {false, true}) {
    for (const bool taggedElsewhere : {false, true}) {
      SCOPED_TRACE(testing::Message() << played << taggedElsewhere);
      auto& pulse = Place<UIAmnScale>("<UIAmnScale/>");
      if (played) pulse.Play();
      const Tween move = tween::MoveLocal(pulse.object(), {100, 0, 0}, 1);
      if (taggedElsewhere) move.Id(canvas());
      Wait(0.5f);
      pulse.setEnabled(false);
      Wait(1);
      EXPECT_EQ(pulse.transform().localPosition().x == 100, !played);
    }
  }
}

TEST_F(Animation, AFeedbackIsKnownByItsTargetAndAnswersTheNextPressWhenEndedThere) {
  auto& item = Place<UIButtonItem>(R"(<UIButtonItem trsTarget="icon" duration="1"/><object name="icon"/>)");
  SceneObject& icon = *item.trsTarget;
  auto& pulse = icon.Add<UIAmnScale>();
  pulse.Play();
  Wait(0.1f);
  item.RunTween();
  const Tween sway = tween::MoveLocal(item.object(), {100, 0, 0}, 1).Id(canvas());
  item.setEnabled(false);
  EXPECT_FALSE(sway.isRunning());
  EXPECT_TRUE(tween::IsRunning(icon));
  pulse.Stop();
  EXPECT_FALSE(item.isTween());
  item.RunTween();
  Wait(0.5f);
  EXPECT_TRUE(item.isTween());
  EXPECT_GT(icon.transform().localScale().x, 1.01f);
  tween::Kill(icon);
  EXPECT_FALSE(item.isTween());
}

TEST_F(Animation, ATriggerFiresAtItsIntervalOrOnce) {
  for (const auto& [settings, expected] :
       {std::pair{"", 2}, {R"(isTriggerActive="true")", 3}, {R"(isLoop="false")", 1}}) {
    auto& trigger = Place<TimeTrigger>(fmt::format("<TimeTrigger {}/>", settings));
    int count = 0;
    trigger.eventT.Add(Counting(count));
    Wait(2.5f);
    EXPECT_EQ(count, expected) << settings;
    trigger.object().DestroyNow();
  }
}

TEST_F(Animation, ABurstFliesToItsTargetAndGoesBackIntoThePool) {
  UIImageFlyTo& burst = Burst("");
  burst.targetObject = Build(R"(<object position="300,700"/>)", &canvas());
  burst.Emit(0, 0);
  const Transform& first = burst.object().children().back()->transform();
  Wait(1.5f);
  EXPECT_EQ(InFlight(burst), 10);
  EXPECT_THAT(first.position(), IsAt(burst.targetObject->transform().position()));
  Wait(0.47f);
  EXPECT_EQ(InFlight(burst), 9);
  Wait(0.5f);
  EXPECT_EQ(InFlight(burst), 0);
  EXPECT_EQ(first.localScale(), Vec3{2});
}

TEST_F(Animation, ImagesSpringOutEvenlyOverTheirArc) {
  for (const auto& [type, step] : {std::pair{"Explode", kPi / 2}, {"Drop", kPi / 8}}) {
    UIImageFlyTo& burst = Burst(fmt::format(R"(spawnType="{}" emitTime="0" moveDelayTime="1" radiusMin="100")", type));
    std::vector<Ref<SceneObject>> images;
    burst.Emit(Vec3{0}, Vec3{900}, 4, 1, {kNoOwner, [&](SceneObject& image, int, int) { images.emplace_back(image); }});
    Wait(0.6f);
    ASSERT_EQ(images.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_THAT(images[i]->transform().position(), IsAt(100.0f * Vec3(std::cos(step * i), std::sin(step * i), 0)));
    }
  }
}

TEST_F(Animation, ABurstThatIsHiddenMidwayLaunchesNoMore) {
  UIImageFlyTo& burst = Burst("");
  burst.Emit(10, 0);
  Wait(0.12f);
  burst.object().SetActive(false);
  burst.Emit(10, 0);
  EXPECT_EQ(InFlight(burst), 3);
  Wait(3);
  // The two launched have landed; the one taken for the next launch was never sent off.
  ASSERT_EQ(InFlight(burst), 1);
  const auto waiting = std::ranges::find_if(burst.object().children(), &SceneObject::activeSelf);
  EXPECT_EQ((*waiting)->transform().localScale(), Vec3{0});
}

}  // namespace
