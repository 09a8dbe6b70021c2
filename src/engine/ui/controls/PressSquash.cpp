#include "engine/ui/controls/PressSquash.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

constexpr Vec2 kSquash{0.06f, 0.10f};   // the share of width and height that is lost
constexpr float kFullSquashSize = 400;  // a longer control loses no more units than one of this length
constexpr float kPressDepth = 0.6f;     // reached at once, so that the briefest tap shows
constexpr float kStiffness = 900;
constexpr float kDamping = 20;
constexpr float kLongestStep = 1 / 240.0f;  // seconds; keeps the spring stable in a slow frame
constexpr float kStillDepth = 0.01f;
constexpr float kStillSpeed = 0.3f;

}  // namespace

PressSquash::PressSquash() {
  Runtime::Current().Join(Phase::FrameStart, {this, &PressSquash::LiftAll});
  Runtime::Current().Join(Phase::LateHooks, {this, &PressSquash::AdvanceAll});
}

void PressSquash::SetPressed(SceneObject& object, bool isPressed) {
  Spring* spring = SpringOf(object);
  if (!spring && !isPressed) return;
  if (!spring) spring = &springs.emplace_back(Spring{.object = object});
  if (isPressed) spring->depth = std::max(spring->depth, kPressDepth);
  spring->isPressed = isPressed;
}

void PressSquash::Cancel(SceneObject& object) {
  if (Spring* spring = SpringOf(object)) {
    spring->Lift();
    spring->object = nullptr;
  }
}

PressSquash::Spring* PressSquash::SpringOf(const SceneObject& object) {
  const auto found = std::ranges::find_if(springs, [&](const Spring& spring) { return spring.object == &object; });
  return found == springs.end() ? nullptr : &*found;
}

void PressSquash::LiftAll() {
  for (Spring& spring : springs) spring.Lift();
}

void PressSquash::AdvanceAll() {
  for (Spring& spring : springs) spring.Advance(std::min(Time().realDelta(), Clock::kLongestFrame));
  std::erase_if(springs, [](const Spring& spring) { return !spring.object || spring.isAtRest(); });
  for (Spring& spring : springs) spring.Lay();
}

void PressSquash::Spring::Advance(float seconds) {
  const float goal = isPressed ? 1 : 0;
  for (; seconds > 0; seconds -= kLongestStep) {
    const float step = std::min(seconds, kLongestStep);
    speed += (kStiffness * (goal - depth) - kDamping * speed) * step;
    depth += speed * step;
  }
}

bool PressSquash::Spring::isAtRest() const {
  return !isPressed && std::abs(depth) < kStillDepth && std::abs(speed) < kStillSpeed;
}

void PressSquash::Spring::Lay() {
  Transform& transform = object->transform();
  const Vec2 share = kSquash * kFullSquashSize / glm::max(transform.size(), kFullSquashSize);
  trueScale = transform.localScale();
  shownScale = trueScale * Vec3{1.0f - share * depth, 1};
  transform.setLocalScale(shownScale);
  isLaid = true;
}

void PressSquash::Spring::Lift() {
  if (!std::exchange(isLaid, false) || !object) return;
  // Any other scale was set after the squash was laid, and is the true one now.
  if (object->transform().localScale() == shownScale) object->transform().setLocalScale(trueScale);
}

}  // namespace engine
