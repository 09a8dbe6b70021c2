/*
 * Drops balls into a walled board and checks how bodies settle, sleep, follow their transforms and
 * report contacts and clicks. The balls have a radius of 0.5 and the floor edge one of 0.1, so a
 * ball at rest on the floor has its centre at 0.6, a height that several tests build on. Feeler
 * notes the events its object receives and passes collisions on to a callback, which lets a test
 * act from within a contact.
 */
#include "engine/input/ScriptedPointer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Feeler final : public Component, public ContactListener, public ColliderClickListener {
 public:
  void OnCollisionEnter(Collider& other) override {
    heard.push_back("hit " + other.object().name());
    onHit(other);
  }
  void OnTriggerEnter(Collider& other) override { heard.push_back("touch " + other.object().name()); }
  void OnColliderClick() override { heard.push_back("click"); }

  Callback<Collider&> onHit;
  std::vector<std::string> heard;
};

class Bodies : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    board = Build(R"(<object name="board"><Gravity value="0,-20"/><object name="walls">
        <EdgeCollider points="-5,40; -5,1; -3,0; 3,0; 5,1; 5,40" edgeRadius="0.1"/></object></object>)");
  }

  SceneObject& Drop(Vec2 position) {
    SceneObject& ball =
        Build(R"(<object name="ball"><Body mass="100"/><CircleCollider radius="0.5"/></object>)", board);
    ball.transform().setPosition({position, 0});
    return ball;
  }
  static Vec2 At(const SceneObject& object) { return object.transform().position(); }

  Ref<SceneObject> board;
};

TEST_F(Bodies, APileSettlesSleepsAndComesOutTheSameEachTime) {
  const auto settle = [&] {
    std::vector<SceneObject*> balls;
    // Braces evaluate from left to right, so the draws for x and y come in a fixed order; the
    // exact comparison of both runs depends on that.
    for (int i = 0; i < 55; ++i, Step()) balls.push_back(&Drop({Random().Real(-1, 1), Random().Real(11, 13)}));
    Wait(40);
    std::vector<Vec2> places;
    for (SceneObject* ball : balls) {
      EXPECT_FALSE(ball->Get<Body>()->isAwake());
      EXPECT_TRUE((Rect{{-4.5f, 0.55f}, {4.5f, 9}}.Contains(At(*ball))));
      places.push_back(At(*ball));
    }
    const auto version = balls[0]->transform().version();
    Wait(1);
    EXPECT_EQ(balls[0]->transform().version(), version);
    return places;
  };
  const auto first = settle();
  // A fresh set-up must also put the random source back to its start, as the drop points are drawn
  // from it.
  SetUp();
  EXPECT_EQ(settle(), first);
}

TEST_F(Bodies, MoveEvenlyFromFrameToFrameAfterAnImpulse) {
  Body& body = *Drop({0, 5}).Get<Body>();
  body.setGravityScale(0);
  body.AddImpulse({0, 600});
  Step(3);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = At(body.object()).y;
    Step();
    // An impulse of 600 on a mass of 100 gives 6 units a second, or 0.1 a frame at 60 frames a
    // second.
    EXPECT_NEAR(At(body.object()).y - before, 0.1f, 1e-3f);
  }
}

TEST_F(Bodies, FollowTheirObjectsWhenMovedReparentedAndScaled) {
  SceneObject& ball = Drop({0, 1});
  Wait(2);
  ball.SetParent(&Build(R"(<object position="3,3"/>)"));
  ball.transform().setPosition({-2, 4, 0});
  ball.transform().setLocalScale(2);
  Wait(3);
  EXPECT_NEAR(At(ball).x, -2, 1e-3f);
  // The doubled scale makes the radius 1, so the ball rests at 1 + 0.1; lowering the walls by 2
  // then takes it to -0.9.
  EXPECT_NEAR(At(ball).y, 1.1f, 0.02f);

  Find("walls").transform().setPosition({0, -2, 0});
  Wait(2);
  EXPECT_NEAR(At(ball).y, -0.9f, 0.02f);
}

TEST_F(Bodies, AShakenBoardKeepsItsPiecesWhereTheyLay) {
  SceneObject& ball = Drop({1, 1});
  Wait(2);
  const Vec2 rest = At(ball);
  tween::Shake(*board, {0.2f, 0.2f}, 0.5f);
  Wait(1);
  EXPECT_LT(glm::distance(At(ball), rest), 0.01f);
}

TEST_F(Bodies, APooledOneLetsGoOfWhatLayOnItAndComesBackAtRest) {
  SceneObject& lower = Drop({0, 0.6f});
  SceneObject& upper = Drop({0, 1.6f});
  Wait(2);
  lower.SetActive(false);
  Wait(0.2f);
  EXPECT_LT(At(upper).y, 1.4f);
  upper.SetActive(false);
  upper.SetActive(true);
  upper.transform().setPosition({2, 9, 0});
  // One frame from rest falls 20 / 3600, about 0.006; the speed of about 4 from the fall before
  // the pooling would add 0.07 and fail the check.
  Step();
  EXPECT_LT(glm::distance(At(upper), {2, 9}), 0.01f);
}

TEST_F(Bodies, StandStillUnderScriptControlAndGoOnFromWhereTheyAreLeft) {
  SceneObject& ball = Drop({0, 20});
  Wait(0.5f);
  Physics().setSimulating(false);
  tween::Move(ball, {2, 8, 0}, 0.3f);
  Wait(1);
  EXPECT_EQ(At(ball), Vec2(2, 8));
  Physics().setSimulating(true);
  Wait(3);
  EXPECT_LT(glm::distance(At(ball), {2, 0.6f}), 0.02f);
}

TEST_F(Bodies, BothPartiesHearOfAContactUnlessOneIsTakenAwayFirst) {
  Feeler& walls = Find("walls").Add<Feeler>();
  const Feeler& ball = Drop({-2, 1}).Add<Feeler>();
  Wait(1);
  EXPECT_THAT(walls.heard, ElementsAre("hit ball"));
  EXPECT_THAT(ball.heard, ElementsAre("hit walls"));

  int hits = 0;
  const Callback<Collider&> destroyOther{kNoOwner, [&](Collider& other) { ++hits, other.object().DestroyNow(); }};
  // Dropped 0.9 apart, the two balls overlap and touch each other at once; the first listener
  // destroys the other ball, which must then hear nothing, so there is one hit.
  for (const float x : {1.0f, 1.9f}) Drop({x, 5}).Add<Feeler>().onHit = destroyOther;
  Step(3);
  EXPECT_EQ(hits, 1);
}

TEST_F(Bodies, ASweptTriggerFindsSleepersAndPushesNone) {
  SceneObject& ball = Drop({0, 1});
  Wait(2);
  // The first blade stays where its sweep ended and the second stops on top of it, so triggers
  // must not report each other.
  for (const std::string body : {R"(<Body type="Kinematic"/>)", ""}) {
    SceneObject& blade = Build(R"(<object position="-3,1">)" + body + R"(<BoxCollider isTrigger="true"/></object>)");
    const Feeler& feeler = blade.Add<Feeler>();
    tween::MoveX(blade, 3, 0.6f);
    Wait(2);
    EXPECT_THAT(feeler.heard, ElementsAre("touch ball"));
    EXPECT_EQ(At(ball).x, 0);
  }
}

TEST_F(Bodies, AClickNeedsPressAndReleaseOnOneColliderAndNoUiOverIt) {
  const Camera& camera = *Build(R"(<object position="0,0,-10"><Camera/></object>)").Get<Camera>();
  Feeler& ball = Drop({0, 0.6f}).Add<Feeler>();
  const Feeler& neighbour = Drop({1.1f, 0.6f}).Add<Feeler>();
  const Vec2 onBall = camera.WorldToScreenPoint({0.3f, 0.6f, 0});
  const ScriptedPointer pointer;
  // Pressed on one ball and released on the other, this is a click for neither; the tap after it
  // gives the one click expected at the end.
  pointer.Drag(onBall, camera.WorldToScreenPoint({1.1f, 0.6f, 0}));
  pointer.Tap(onBall);
  Build(R"(<object><Canvas/><object size="500,500"><Image/></object></object>)");
  Step();
  pointer.Tap(onBall);
  EXPECT_EQ(std::ranges::count(ball.heard, "click"), 1);
  EXPECT_EQ(std::ranges::count(neighbour.heard, "click"), 0);
}

}  // namespace
