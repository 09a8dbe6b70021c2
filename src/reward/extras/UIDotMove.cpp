/*
 * Moves a ring of lights round a box centred on the local origin. Run resets the lights, starts a
 * tween on the shared speed and lets OnUpdate push each light by the same distance, so their
 * spacing holds. The run ends when the speed has died away or, in stand mode, when the lights
 * crawl onto a multiple of their spacing.
 */
#include "reward/extras/UIDotMove.h"

#include <array>
#include <cmath>

#include "engine/tween/Tween.h"

using namespace engine;

namespace {

using Dir = UIDot::E_UIDotDir;

constexpr float kTopSpeed = 1500;
constexpr float kRestSpeed = 0.01f;
constexpr float kStandTolerance = 5;

// The table follows the order of E_UIDotDir, which goes anticlockwise; Turned relies on that order
// too.
Vec2 Heading(Dir dir) {
  const std::array<Vec2, 4> headings{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};
  return headings[static_cast<int>(dir)];
}

int AxisOf(Dir dir) { return dir == Dir::Left || dir == Dir::Right ? 0 : 1; }

/// By so many quarters, anticlockwise.
Dir Turned(Dir dir, int quarters) { return static_cast<Dir>((static_cast<int>(dir) + quarters) % 4); }

// With a box of 890, |x| below 444 means the top or bottom edge; the rest, corners included,
// counts as a side.
Dir ClockwiseAt(Vec2 position, Vec2 boxSize) {
  if (std::abs(position.x) < boxSize.x / 2 - 1) return position.y > 0 ? Dir::Right : Dir::Left;
  return position.x > 0 ? Dir::Down : Dir::Up;
}

}  // namespace

void UIDotMove::Describe(Fields<UIDotMove>& fields) {
  fields.Add("isClockWise", &UIDotMove::isClockWise)
      .Add("isRunToStandPos", &UIDotMove::isRunToStandPos)
      .Add("boxSize", &UIDotMove::boxSize);
}

void UIDotMove::OnCreate() {
  for (SceneObject* light : object().children()) {
    lights.push_back({light->Add<UIDot>(), light->transform().localPosition()});
  }
  // The perimeter shared out: 40 lights round a box of 890 stand 3560 / 40 = 89 apart.
  if (!lights.empty()) mInterval = 2 * (boxSize.x + boxSize.y) / static_cast<float>(lights.size());
  ResetPos();
}

void UIDotMove::ResetPos() {
  for (const auto& [dot, start] : lights) {
    dot->transform().setLocalPosition(start);
    dot->type = Turned(ClockwiseAt(start, boxSize), isClockWise ? 0 : 2);
  }
}

void UIDotMove::Run(float runTime) {
  ResetPos();
  mRunTime = mRunTimeBase = runTime;
  SeqSpeed();
  mIsRun = !lights.empty();
}

void UIDotMove::SeqSpeed() {
  tween::Kill(*this);
  mSpeed = kSlowSpeed;  // a run that ended at no speed must not end the next one as it starts
  // A quarter of the time to speed up, half at top speed and a quarter to slow down: 1.25, 2.5 and
  // 1.25 seconds of a 5 second run.
  tween::Sequence(*this)
      .Append(tween::Field(*this, &UIDotMove::mSpeed, kTopSpeed, mRunTime / 4))
      .AppendInterval(mRunTime / 2)
      .Append(tween::Field(*this, &UIDotMove::mSpeed, isRunToStandPos ? kSlowSpeed : 0, mRunTime / 4));
}

void UIDotMove::OnUpdate() {
  if (mSpeed <= kRestSpeed) mIsRun = false;
  if (!mIsRun) return;
  mRunTime -= Time().delta();
  // The run also starts at the slow speed, so the test for the last quarter keeps it from halting
  // right away.
  if (isRunToStandPos && mRunTime < mRunTimeBase / 4 && mSpeed <= kSlowSpeed && IsAtStandPos()) mIsRun = false;
  for (const Light& light : lights) UpdateDotPos(*light.dot, mSpeed * Time().delta());
}

bool UIDotMove::IsAtStandPos() const {
  const UIDot& first = *lights.front().dot;
  return std::abs(std::fmod(first.transform().position()[AxisOf(first.type)], mInterval)) < kStandTolerance;
}

void UIDotMove::UpdateDotPos(UIDot& dot, float distance) const {
  const Vec2 heading = Heading(dot.type);
  Vec2 position = Vec2(dot.transform().localPosition()) + heading * distance;
  // Going right from x = 440 by 10 in a box of 890 overshoots by 5. Clockwise, the light turns
  // down at the corner (445, 445) and lands on (445, 440), so no distance is lost.
  const float overshoot = glm::dot(position, heading) - boxSize[AxisOf(dot.type)] / 2;
  if (overshoot >= 0) {
    // Three quarters anticlockwise make one clockwise.
    dot.type = Turned(dot.type, isClockWise ? 3 : 1);
    const Vec2 onward = Heading(dot.type);
    const Vec2 corner = (heading - onward) * boxSize / 2.0f;
    position = corner + onward * overshoot;
  }
  dot.transform().setLocalPosition({position, 0});
}
