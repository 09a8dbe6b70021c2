/*
 * Lets movers, missiles, followers and shakers run for a known time in the world and compares
 * where they end with figures worked out by hand. Launch builds one object around a component, and
 * Wait and Step advance the clock. Expected values follow from speed times time, with tolerances
 * or odd decimals where motion is added up frame by frame. Several tests act again from inside a
 * finish event or during a running motion, since the component must then keep the newer order.
 */
#include "widgets/WidgetTest.h"
#include "widgets/motion/BhvMoveTo.h"
#include "widgets/motion/BhvShake.h"
#include "widgets/motion/BhvTrackTo.h"
#include "widgets/motion/Followers.h"

using namespace engine;

namespace {

class Motion : public WidgetTest {
 protected:
  /// Brings up an object with this inside in the world, and gives its T.
  template <class T = Component>
  T& Launch(std::string_view inside, std::string_view attributes = "") {
    return *Build(fmt::format("<object {}>{}</object>", attributes, inside)).Get<T>();
  }
};

TEST_F(Motion, AMoverKeepsToItsTopSpeedAndCanBeSentOnAsItArrives) {
  // The speed of 9 is held to speedMax 3, so half a second covers 1.5 units. The mover also turns
  // to face its way, 90 degrees being towards +x.
  auto& mover = Launch<BhvMoveTo>(R"(<BhvMoveTo activeAtStart="true" targetPos="3,0,0" speed="9" speedMax="3"/>)");
  int arrivals = 0;
  mover.onFinishEvents.Add({kNoOwner, [&] {
                              // The new order is given inside the finish event of the old one and
                              // must survive the end of that event. The first leg takes 1 s, so at
                              // 2 s the mover has climbed about 3 units; the remaining 27 take 9 s
                              // more.
                              if (++arrivals == 1) mover.MoveTo({3, 30, 0});
                            }});
  Wait(0.5f);
  EXPECT_THAT(mover.transform().position(), IsAt(Vec3(1.5f, 0, 0)));
  EXPECT_THAT(mover.transform().eulerAngles(), IsAt(Vec3(0, 90, 0)));
  Wait(1.5f);
  EXPECT_NEAR(mover.transform().position().y, 3, 0.15f);
  Wait(10);
  EXPECT_EQ(arrivals, 2);

  // The target stands where the mover already is. With followForever the arrival is reported anew
  // each frame, so three steps raise the count from 2 to 5.
  mover.followForever = true;
  mover.MoveToObject(Build(R"(<object position="3,30"/>)"));
  Step(3);
  EXPECT_EQ(arrivals, 5);
}

TEST_F(Motion, AMoverSentOnFromWhereItStandsTravelsAtItsSpeed) {
  auto& mover = Launch<BhvMoveTo>(R"(<BhvMoveTo activeAtStart="true" speed="3" speedMax="3"/>)");
  // The first arrival comes without any travel, as the mover is sent to where it stands. The leg
  // ordered from there must still run at 3 units a second, not at a speed derived from the zero
  // distance before it.
  mover.onFinishEvents.Add({kNoOwner, [&] { mover.MoveTo({30, 0, 0}); }});
  Wait(1);
  EXPECT_NEAR(mover.transform().position().x, 3, 0.1f);
}

TEST_F(Motion, AMissileTurnsRoundToHitOrGivesUpOnAHiddenTarget) {
  for (const bool is2d : {false, true}) {
    auto& missile = Launch<BhvTrackTo>(fmt::format(R"(<BhvTrackTo mode2d="{}"/>)", is2d));
    int hits = 0, cancels = 0;
    missile.onHitTarget.Add(Counting(hits));
    missile.onCancelTarget.Add(Counting(cancels));
    // The missile heads along +y in 2D and +z in 3D, so this target is straight behind it and
    // needs a full turn.
    const Vec3 behind = is2d ? Vec3{0, -9, 0} : Vec3{0, 0, -9};
    missile.Track(behind);
    Wait(2);
    EXPECT_LE(glm::distance(missile.transform().position(), behind), 0.5f);
    // The turn must stay in its plane: z is checked in 2D and y in 3D.
    EXPECT_NEAR(missile.transform().position()[is2d ? 2 : 1], 0, 0.001f);

    SceneObject& target = Build(R"(<object position="50,0"/>)");
    missile.Track(target, 5, 1);
    Step(3);
    // The target at 50 is still far off when it is hidden, so the chase ends in a cancel and the
    // hit count stays at 1.
    target.SetActive(false);
    Step(3);
    EXPECT_EQ(std::pair(hits, cancels), std::pair(1, 1));
    EXPECT_FALSE(missile.IsTracking());
  }
}

TEST_F(Motion, EachSteadyMotionIsWhereItShouldBeAfterASecond) {
  struct Case {
    const char* component;
    const char* placement;
    Vec3 position;
    Vec3 angles;
  };
  // The bullet's 2.017 comes from adding up sixty frames: 1 from its starting speed and 2 * (1 +
  // ... + 60) / 3600 = 1.017 from the acceleration. A pivot axis of length 2 turns no faster than
  // a unit one, and without an axis nothing moves. An angle of 350 counts as -10 and so lies
  // within -30 to 30. The last three cases pass the edge and come in again from the opposite side.
  const Case cases[] = {
      {R"(<BhvBullet acceleration="2"/>)", R"(rotation="0,90,0")", {2.017f, -9.8f, 0}, {0, 90, 0}},
      {R"(<BhvPin target="#post"/>)", "", {1, 0, 0}, {0, 0, 0}},
      {R"(<BhvRotate angle="0,0,30"/>)", R"(rotation="0,90,0")", {0, 0, 0}, {0, 90, 30}},
      {R"(<BhvRotate angle="0,0,30" space="World"/>)", R"(rotation="0,90,0")", {0, 0, 0}, {330, 90, 0}},
      {"<BhvRotateAlone/>", R"(rotation="10,20,30")", {0, 0, 0}, {10, 80, 30}},
      {R"(<BhvRotateAround pivot="#post" rotateAxis="0,0,2" speed="90"/>)", "", {1, -1, 0}, {0, 0, 90}},
      {R"(<BhvRotateAround pivot="#post" speed="90"/>)", "", {0, 0, 0}, {0, 0, 0}},
      {R"(<BhvAngleClamp><clampData><item clampStart="-30" clampEnd="30"/></clampData></BhvAngleClamp>)",
       R"(rotation="0,350,0")",
       {0, 0, 0},
       {0, 350, 0}},
      {R"(<BhvAngleClamp><clampData><item clampEnd="30"/><item axis="Z" clampStart="9"/></clampData></BhvAngleClamp>)",
       R"(rotation="5,90,0")",
       {0, 0, 0},
       {5, 30, 9}},
      {R"(<UIAmnMove moveSpeed="6"/>)", R"(position="6.35,2")", {-0.5f, 2, 0}, {0, 0, 0}},
      {R"(<SpriteRenderer size="2,1"/><MoveRepeat speed="6,0,0"/>)", R"(position="6.35,2")", {-0.5f, 2, 0}, {0, 0, 0}},
      {R"(<SpriteRenderer size="2,1"/><MoveRepeat speed="-6,0,0" type="R2L"/>)",
       R"(position="-6.35,2")",
       {0.5f, 2, 0},
       {0, 0, 0}},
  };
  Launch("<Camera/>");
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.component);
    // The post is a sibling of the moved object, so it stays put. Posts of earlier cases remain in
    // the world, but they all stand at (1, 0).
    const Transform& moved =
        Build(fmt::format(R"(<object><object {}>{}</object><object name="post" position="1,0"/></object>)",
                          expected.placement, expected.component))
            .Child(0)
            ->transform();
    Wait(1);
    EXPECT_THAT(moved.position(), IsAt(expected.position));
    EXPECT_THAT(moved.eulerAngles(), IsAt(expected.angles));
  }
}

TEST_F(Motion, AChaseCameraSettlesBehindItsTargetAndCanLookAtItForAWhile) {
  auto& camera = Launch<BhvCameraFollow>(R"(<BhvCameraFollow defaultRotation="10,0,0"/>)");
  camera.Follow(Build(R"(<object position="10,0" rotation="0,270,0"/>)"), {0, 4, -4});
  Step();
  // One frame covers a thirtieth of the way to (10, 270, 0), by the shorter turn: 10 / 30 = 0.333
  // and -90 / 30 = -3, which reads as 357.
  EXPECT_THAT(camera.transform().eulerAngles(), IsAt(Vec3(0.333f, 357, 0)));
  camera.SetRotateSpeedUp(1);
  Wait(1);
  // The target faces -x, so an offset of 4 up and 4 back puts the camera at x 10 + 4.
  EXPECT_THAT(camera.transform().position(), IsAt(Vec3(14, 4, 0)));
  camera.SetLookAtDelay(0.5f);
  Wait(0.4f);
  EXPECT_THAT(camera.transform().eulerAngles(), IsAt(Vec3(45, 270, 0)));
  Wait(0.6f);
  // The look at the target, 45 degrees down, ended half a second ago. Thirty frames of a thirtieth
  // each leave 35 * (29/30)^30, about 12.7, above the usual 10.
  EXPECT_NEAR(camera.transform().eulerAngles().x, 23, 1);
}

TEST_F(Motion, AShakeEndsWhereItBeganUnlessItWanders) {
  // The columns are the settings, the time asked for, the time the shake really lasts, and whether
  // it returns. A time of 0 falls back to 0.5 s, and with decay the shake dies out after 0.27 s
  // whatever was asked.
  const std::tuple<const char*, float, float, bool> cases[] = {{"", 2, 2, true},
                                                               {"", 0, 0.5f, true},
                                                               {R"(moveingMode="true")", 1, 1, false},
                                                               {R"(decayMode="true" damping="0.1")", 9, 0.27f, true}};
  for (const auto& [settings, asked, lasts, returns] : cases) {
    SCOPED_TRACE(settings);
    auto& shaker = Launch<BhvShake>(fmt::format("<BhvShake {}/>", settings), R"(position="1,2")");
    shaker.Shake(1, 1);
    Step();
    // The second shake begins while the object is displaced. It must go back to (1, 2), not to the
    // place where it was caught.
    shaker.Shake(asked, 1);
    Wait(lasts - 0.05f);
    EXPECT_NE(shaker.transform().position(), Vec3(1, 2, 0));
    Wait(0.1f);
    EXPECT_FALSE(shaker.isShaking());
    EXPECT_EQ(shaker.transform().position() == Vec3(1, 2, 0), returns);
  }
}

}  // namespace
