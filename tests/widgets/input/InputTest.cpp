/*
 * Feeds pointer, scroll and acceleration input to an orbiting camera, a shake detector, an
 * on-screen joystick and a draggable icon that casts rays into the scene. Screen positions count
 * from a corner with the canvas centre at 540, 960, so the expected values follow from distances
 * to that point. Waits let eased movement settle before it is read.
 */
#include "engine/render/DebugLines.h"
#include "widgets/WidgetTest.h"
#include "widgets/input/CameraSurround.h"
#include "widgets/input/DragRaycast.h"
#include "widgets/input/InputPhoneVibrate.h"
#include "widgets/input/UIMobileInput.h"

using namespace engine;
using namespace Dax::DragRaycast;

namespace {

using Inputs = WidgetTest;

TEST_F(Inputs, AnOrbitRigTurnsAndZoomsWithinItsLimits) {
  SceneObject& rig = Build(R"(<object><CameraSurround isUIBlock="true"/><object><Camera/></object></object>)");
  // The wait gives the rig time to come to rest. Zoom multiplies the orthographic size and the
  // field of view alike, so both are compared with their base, 9.6 and 60.
  const auto expectView = [&](Vec3 angles, float zoom) {
    Wait(1.5f);
    EXPECT_THAT(rig.transform().eulerAngles(), IsAt(angles));
    EXPECT_NEAR(Camera::Main()->orthographicSize, 9.6f * zoom, 0.01f);
    EXPECT_NEAR(Camera::Main()->fieldOfView, 60 * zoom, 0.01f);
  };
  finger.Drag({100, 900}, {300, 700}, 1);
  finger.Scroll({0, 0}, 100);
  expectView({7.3f, 15, 0}, 2);
  finger.Drag({900, 100}, {800, 900}, 10);
  // The large scrolls hit the zoom limits, 2 one way and 0 the other. The yaw of 355 is -5 as read
  // back from Euler angles.
  finger.Scroll({0, 0}, -100);
  expectView({0, 355, 0}, 0);
  Single<Input>().QueueDown({0, 0}, PointerButton::Middle);
  expectView({0, 0, 0}, 1);
  // An image over the whole screen takes the pointer, and with isUIBlock set the same drag that
  // turned the rig before now leaves it still.
  Place<Component>("<Image/>", R"(anchor="stretch")");
  finger.Drag({100, 900}, {300, 700});
  expectView({0, 0, 0}, 1);
}

TEST_F(Inputs, AnOrbitRigTiltedBelowTheHorizonKeepsItsTiltAtTheFirstDrag) {
  SceneObject& rig = Build(R"(<object rotation="-10,0,0"><CameraSurround limitBottom="-30"/></object>)");
  finger.Drag({500, 500}, {500, 490}, 1);
  Wait(1.5f);
  // A tilt of -10 can read back as 350, which taken as it stands would lie far outside the limits.
  // The drag of 10 pixels adds 2 degrees, and DeltaAngle turns the reading of 352 into -8.
  EXPECT_NEAR(DeltaAngle(0, rig.transform().eulerAngles().x), -8, 0.01f);
}

TEST_F(Inputs, OnlyASharpRiseCountsAsAShake) {
  int shakes = 0;
  Place<InputPhoneVibrate>("<InputPhoneVibrate/>").OnPhoneVibrate.Add(Counting(shakes));
  // The step from -1.0 to 0.1 is a rise of 1.1 and counts; the rise of 0.9 to 1.8 is too small,
  // and the fall of 2.8 after it goes the wrong way.
  for (const float x : {0.9f, 1.8f, -1.0f, 0.1f, 0.1f}) {
    Single<Input>().acceleration.x = x;
    Step();
  }
  EXPECT_EQ(shakes, 1);
}

TEST_F(Inputs, TheJoystickAndTheActionButtonCanBeReadFromAnywhere) {
  auto& pad = Place<UIMobileInput>(R"(<UIMobileInput joystick="stick" accelButton="gas"/>
      <object name="stick" size="300,300"><Image/><Joystick knob="knob"/><object name="knob"/></object>
      <object name="gas" position="400,0" size="99,99"><Image/><ActionButton/></object>)");
  // 50 pixels right of the centre give 0.5, so 100 is full deflection. The next move goes 860
  // down, and the knob is held at 100.
  finger.Down({590, 960});
  EXPECT_EQ(UIMobileInput::MoveDirection(), Vec2(0.5f, 0));
  finger.Move({540, 100});
  EXPECT_TRUE(UIMobileInput::IsMoving());
  EXPECT_EQ(Find("knob").transform().anchoredPosition(), Vec2(0, -100));
  finger.Up({540, 100});
  EXPECT_FALSE(UIMobileInput::IsMoving());
  // Letting go ends the movement and centres the knob, but the last direction stays readable.
  EXPECT_EQ(UIMobileInput::MoveDirection(), Vec2(0, -1));
  EXPECT_EQ(Find("knob").transform().anchoredPosition(), Vec2(0));

  finger.Down(finger.CenterOf(Find("gas")));
  EXPECT_TRUE(UIMobileInput::IsAccelerate());
  // Disabling the pad clears its readings even though the finger still rests on the button.
  pad.setEnabled(false);
  EXPECT_FALSE(UIMobileInput::IsAccelerate());
  EXPECT_EQ(UIMobileInput::MoveDirection(), Vec2(0));
}

TEST_F(Inputs, ADraggedIconReachesTheReceiversThatTakeItsTag) {
  const auto& debug = *Build(R"(<object position="0,0,-10"><Camera/><DebugLines/></object>)").Get<DebugLines>();
  auto& sender =
      Place<UIDragRaycast>(R"(<Image/><UIDragRaycast emitTags="water; sun" offset="0,100"/>)", R"(size="99,99")");
  // An empty tag takes an icon whatever it emits, "sun" matches one of the two emitted tags, and
  // "salt" matches neither.
  for (const auto& [tag, accepts] : {std::pair{"", true}, {"sun", true}, {"salt", false}}) {
    SCOPED_TRACE(tag);
    SceneObject& pot = Build(
        fmt::format(R"(<object position="3,1"><BoxCollider3D/><DragRaycastReceiver receiveTag="{}"/></object>)", tag));
    int hits = 0, exits = 0;
    pot.Get<DragRaycastReceiver>()->onRaycastHit.Add(Counting(hits));
    pot.Get<DragRaycastReceiver>()->onRaycastExit.Add(Counting(exits));
    finger.Down({540, 960});
    finger.Move({640, 960});
    // The pointer is 300 pixels right of the centre and the offset lifts the ray by 100, which at
    // 100 pixels a unit meets the pot at 3, 1. The line ends at -0.5, the near face of its box,
    // and is drawn for a refused tag as well.
    finger.Move({840, 960});
    Step();
    finger.Up({840, 960});
    EXPECT_EQ(sender.object().Child(0)->transform().localPosition(), Vec3(0));
    Step(3);
    EXPECT_EQ(std::pair(hits, exits), std::pair(accepts ? 3 : 0, 0));
    ASSERT_EQ(debug.lines().size(), 1);
    EXPECT_THAT(debug.lines().front().to, IsAt(Vec3(3, 1, -0.5f)));
    // The exit is reported with a delay: three frames after the release there is none, 0.3 seconds
    // later there is one.
    Wait(0.3f);
    EXPECT_EQ(exits, accepts ? 1 : 0);
    // The next pot stands in the same place, so this one must be gone before the loop goes on.
    pot.DestroyNow();
  }
}

}  // namespace
