/*
 * Runs tweens frame by frame and checks, at chosen moments, where they have brought their target
 * and which callbacks have fired. `Wait` and `Step` advance the time, 60 frames to a second.
 * `Slide` builds a linear move along x, and `Note` records a name in `notes`, whose order then
 * shows the order of events.
 */
#include "engine/tween/Tween.h"

#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Tweens : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    box = SceneObject::Create("box");
  }

  Callback<> Note(std::string text) {
    return {kNoOwner, [this, text] { notes.push_back(text); }};
  }
  Tween Slide(float x, float seconds) { return tween::MoveLocalX(*box, x, seconds).Ease(Ease::Linear); }
  Vec3 position() const { return box->transform().position(); }
  float x() const { return position().x; }

  Ref<SceneObject> box;
  std::vector<std::string> notes;
};

TEST(Eases, RunFromZeroToOneWithoutAJump) {
  // Covers the whole enum only as long as its values run on from 0 and `InOutBounce` stays the
  // last.
  for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
    const Ease ease{index};
    SCOPED_TRACE(EnumName(ease));
    EXPECT_EQ(Eased(ease, 0), 0);
    EXPECT_EQ(Eased(ease, 1), 1);
    for (float t = 0; t < 1; t += 0.001f) ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.05f) << t;
  }
}

TEST(Eases, HaveTheirUsualShapes) {
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InCubic, 0.5f, 0.125f},      {Ease::InOutSine, 0.25f, 0.1464f},
      {Ease::OutBack, 0.58f, 1.1f},      {Ease::OutBounce, 0.5f, 0.7656f},   {Ease::OutBounce, 0.95f, 0.9845f},
      {Ease::OutElastic, 0.15f, 1.354f}, {Ease::InOutBack, 0.25f, -0.0997f}, {Ease::InExpo, 0.9f, 0.5f}};
  for (const auto& [ease, time, share] : cases) EXPECT_NEAR(Eased(ease, time), share, 1e-3f) << EnumName(ease);
}

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndCompleteOnTime) {
  const Tween move = tween::Move(*box, {20, 0, 0}, 1).Delay(0.5f).OnComplete(Note("done"));
  Wait(0.25f);
  box->transform().setPosition({10, 0, 0});
  Wait(0.75f);
  // The start is read at 0.5 s, after the box was put at 10. Half a second later the default ease
  // has covered 0.75 of the 10 left, which gives 17.5.
  EXPECT_NEAR(x(), 17.5f, 1e-3f);
  Step(29);
  EXPECT_THAT(notes, IsEmpty());
  Step();
  EXPECT_EQ(x(), 20);
  EXPECT_FALSE(move.isRunning());
  Wait(1);
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(Tweens, ASequenceLaysItsStepsOutInTime) {
  // The prepended second pushes the other steps back: the inserted callback goes from 0.5 to 1.5
  // s, the slide to 10 runs from 1 to 2 s, the one to 30 moves from 2.5 to 3.5 s after its delay,
  // and the interval ends at 4 s.
  tween::Sequence(*box)
      .Append(Slide(10, 1))
      .AppendCallback(Note("first"))
      .Append(Slide(30, 1).Delay(0.5f))
      .Join(tween::Scale(*box, 2, 0.25f).OnComplete(Note("joined")))
      .AppendInterval(0.5f)
      .InsertCallback(0.5f, Note("inserted"))
      .Prepend(Slide(-10, 1))
      .OnComplete(Note("done"));
  Wait(1.5f);
  EXPECT_NEAR(x(), 0, 1e-3f);
  EXPECT_THAT(notes, ElementsAre("inserted"));
  Wait(1.5f);
  EXPECT_NEAR(x(), 20, 1e-3f);
  Wait(0.9f);
  EXPECT_THAT(notes, ElementsAre("inserted", "first", "joined"));
  Wait(0.1f);
  EXPECT_EQ(notes.back(), "done");
}

TEST_F(Tweens, LoopsRestartOrGoBack) {
  // One loop lasts a second. At 1.25 s a restarted one is half way from 0 to 10 again, at 5, while
  // one going back is half way from 30 to 10, at 20. At 2.25 s both run forwards and stand at 5.
  for (const auto& [kind, inSecondLoop] : {std::pair{Loop::Restart, 5.0f}, {Loop::BackAndForth, 20.0f}}) {
    box->transform().setPosition(Vec3{0});
    tween::Sequence(*box).Append(Slide(10, 0.5f)).Append(Slide(30, 0.5f)).Loops(kForever, kind);
    Wait(1.25f);
    EXPECT_NEAR(x(), inSecondLoop, 1e-2f);
    Wait(1);
    EXPECT_NEAR(x(), 5, 1e-2f);
    // These loop forever and would go on moving the box in the next round.
    tween::Kill(*box);
  }
}

TEST_F(Tweens, ALongFrameSkipsNoCallback) {
  tween::Sequence(*box).AppendCallback(Note("a")).AppendInterval(0.02f).AppendCallback(Note("b")).Loops(3);
  runtime->RunFrame(0.1);
  EXPECT_THAT(notes, ElementsAre("a", "b", "a", "b", "a", "b"));
}

TEST_F(Tweens, KillingByIdSparesTheOthersAndCompletesNothing) {
  SceneObject& tag = SceneObject::Create("tag");
  Slide(10, 1).Id(tag).OnComplete(Note("tagged"));
  tween::Scale(*box, 2, 1).OnComplete(Note("untagged"));
  Wait(0.5f);
  tween::Kill(tag);
  EXPECT_FALSE(tween::IsRunning(tag));
  EXPECT_TRUE(tween::IsRunning(*box));
  Wait(1);
  EXPECT_NEAR(x(), 5, 1e-3f);
  EXPECT_THAT(notes, ElementsAre("untagged"));
}

TEST_F(Tweens, KillingAllOfAnObjectEndsThoseOnItAndThoseTaggedWithItButTheSparedOne) {
  SceneObject& other = SceneObject::Create("other");
  tween::Scale(other, 2, 1).Id(*box).OnComplete(Note("tagged"));
  tween::Scale(*box, 2, 1).Ease(Ease::Linear).Id(other).OnComplete(Note("on it"));
  const Tween spared = Slide(10, 1).OnComplete(Note("spared"));
  tween::Scale(other, 3, 1).OnComplete(Note("elsewhere"));
  Wait(0.5f);
  // The tween tagged with the box ends although it scales `other`, and the one on the box ends
  // although its tag is `other`.
  tween::KillAllOf(*box, spared);
  Wait(1);
  EXPECT_THAT(notes, ElementsAre("spared", "elsewhere"));
  EXPECT_NEAR(box->transform().localScale().x, 1.5f, 0.02f);
}

TEST_F(Tweens, EndWithATargetDestroyedInTheMiddleOfThem) {
  SceneObject& owner = SceneObject::Create("owner");
  // The box is destroyed from within its own tween's update, before the sequence of `owner`
  // reaches its step on the box and before the delay is over.
  Slide(10, 0.2f).OnUpdate({box, [this] { box->DestroyNow(); }}).OnComplete(Note("own"));
  const Tween sequence = tween::Sequence(owner).AppendInterval(0.1f).Append(Slide(5, 0.1f)).OnComplete(Note("step"));
  tween::Delay(*box, 0.1f, Note("delay"));
  Wait(0.5f);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_FALSE(sequence.isRunning());
}

TEST_F(Tweens, ACallbackMayKillEverythingAndStartAnew) {
  const auto startOver = [this] {
    tween::KillAll();
    tween::Sequence(*box).Append(Slide(7, 0.1f));
  };
  // Both callbacks are due at the same moment, so the second would still run if killing took
  // effect only after the frame.
  tween::Sequence(*box).AppendCallback({box, startOver}).AppendCallback(Note("too late"));
  Wait(0.5f);
  EXPECT_EQ(x(), 7);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Tweens, OneThatThrowsIsReportedOnceAndHoldsNoOtherUp) {
  tween::Number(*box, 0, 1, 1, [](float) { throw Error("broken"); });
  Slide(3, 0.1f);
  Wait(0.5f);
  // The setter would throw again on every further frame; a single fault shows that the tween is
  // dropped after the first.
  EXPECT_THAT(TakeFaults(), testing::SizeIs(1));
  EXPECT_EQ(x(), 3);
}

TEST_F(Tweens, RotationsTakeTheShortestOrTheWholeWay) {
  // From 10 to 330 the shortest way is -40 degrees, half of which leads to -10, read back as 350;
  // the whole way is 320, half of which leads to 170. From -72 half way is -36, or 324, whereas a
  // start taken as 288 would give 144.
  const std::tuple<Turn, float, float, float> cases[] = {
      {Turn::Shortest, 10, 330, 350}, {Turn::Whole, 10, 330, 170}, {Turn::Whole, -72, 0, 324}};
  for (const auto& [turn, from, to, halfWay] : cases) {
    box->transform().setLocalEulerAngles({0, 0, from});
    tween::RotateLocal(*box, {0, 0, to}, 1, turn).Ease(Ease::Linear);
    Wait(0.5f);
    EXPECT_NEAR(box->transform().localEulerAngles().z, halfWay, 0.1f);
    tween::Kill(*box);
  }
}

TEST_F(Tweens, APathPassesItsPointsAtAnEvenSpeed) {
  tween::Path(*box, {{2, 2, 0}, {10, 0, 0}}, 1).Ease(Ease::Linear);
  float nearest = 1;
  for (int frame = 0; frame < 60; ++frame) {
    const Vec3 before = position();
    Step();
    // The legs are about 2.8 and 8.2 long, so giving each half the time would make steps of about
    // 0.09 and 0.27 instead.
    EXPECT_NEAR(glm::distance(before, position()), 0.187f, 0.02f);
    nearest = std::min(nearest, glm::distance(position(), Vec3{2, 2, 0}));
  }
  EXPECT_LT(nearest, 0.1f);
  EXPECT_EQ(position(), Vec3(10, 0, 0));
}

TEST_F(Tweens, AJumpPeaksHalfWay) {
  tween::Jump(*box, {4, 2, 0}, 3, 1, 1);
  Wait(0.5f);
  EXPECT_NEAR(position().y, 4, 1e-3f);
  Wait(0.5f);
  EXPECT_EQ(position(), Vec3(4, 2, 0));
}

TEST_F(Tweens, PunchesAndOverlappingShakesLeaveNothingBehind) {
  tween::PunchScale(*box, Vec3{0.3f}, 0.3f);
  tween::Shake(*box, {1, 1}, 0.5f);
  Step(3);
  EXPECT_NEAR(box->transform().localScale().x, 1.3f, 1e-3f);
  EXPECT_GT(glm::length(position()), 0.1f);
  // This starts while the first shake holds the box off its place; taking that spot for the rest
  // position would leave an offset at the end.
  tween::Shake(*box, {1, 1}, 0.5f);
  Wait(1);
  EXPECT_EQ(box->transform().localScale(), Vec3{1});
  EXPECT_LT(glm::length(position()), 1e-5f);
}

struct Lamp : Object {
  Color color() const { return mColor; }
  void setColor(Color color) { mColor = color; }

  Color mColor{1, 0, 0, 1};
  float power = 2;
};

TEST_F(Tweens, ReachColoursAndFieldsOfAnyObject) {
  Lamp lamp;
  tween::Sequence(lamp).Append(tween::Tint(lamp, {0, 1, 0, 1}, 0.1f)).Append(tween::Fade(lamp, 0.5f, 0.1f));
  tween::Field(lamp, &Lamp::power, 6, 1);
  Wait(0.5f);
  EXPECT_EQ(lamp.color(), (Color{0, 1, 0, 0.5f}));
  // Half way in time the default ease has covered 0.75 of the way from 2 to 6.
  EXPECT_NEAR(lamp.power, 5, 1e-3f);
}

}  // namespace
