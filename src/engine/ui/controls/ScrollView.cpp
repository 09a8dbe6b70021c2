/*
 * Moves the content by setting its anchored position. OnDrag places it directly while OnLateUpdate
 * measures the speed; without a drag, Glide moves each scrolling axis by spring, wheel or fling.
 * Travel gives the bounds for all of these. OnLateUpdate also compares the position with that of
 * the last frame, so several moves within a frame, by setter or by drag, raise one event.
 */
#include "engine/ui/controls/ScrollView.h"

#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Rates are per second, of an exponential approach.
constexpr float kGlideDecayRate = 2.4f;
constexpr float kSpringRate = 16;
constexpr float kWheelRate = 18;
constexpr float kVelocityRate = 20;

constexpr float kGive = 0.55f;  // how much of a pull past an end the content follows at first
constexpr float kRestSpeed = 8;
// Ends the spring and the wheel's approach, and is the least travel that still counts as
// scrollable in NormalizedPosition.
constexpr float kRestDistance = 0.25f;

// The exponential makes this independent of the frame rate: two steps of half the time cover as
// much as one whole step.
float ShareCovered(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

/// How far the content goes past an end for a pull that far; never as far as `limit`.
float Stretch(float pull, float limit) { return pull * kGive * limit / (std::abs(pull) * kGive + limit); }

/// The inverse of Stretch.
float PullFor(float stretch, float limit) {
  // A pull of 100 with a limit of 1000 stretches to about 52, and 52 gives back 100. The floor of
  // 1 keeps the divisor above zero when the stretch reaches the limit.
  return stretch * limit / (kGive * std::max(limit - std::abs(stretch), 1.0f));
}

Vec2 Within(const Rect& travel, Vec2 position) { return glm::clamp(position, travel.min, travel.max); }

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
  fields.Add("content", &ScrollView::mContent)
      .Add("horizontal", &ScrollView::horizontal)
      .Add("vertical", &ScrollView::vertical)
      .Add("elastic", &ScrollView::elastic)
      .Add("inertia", &ScrollView::inertia)
      .Add("wheelStep", &ScrollView::wheelStep, "units to a notch; 0 for a view that ignores the wheel")
      .Add("onValueChanged", &ScrollView::onValueChanged);
}

void ScrollView::setNormalizedPosition(Vec2 position) {
  for (const int axis : {0, 1}) SetNormalizedPosition(axis, position[axis]);
}

void ScrollView::StopMovement() { mVelocity = wheelDistance = Vec2{0}; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  const Vec2 position = content().transform().anchoredPosition();
  const Vec2 inside = Within(Travel(), position);
  // From where the pointer was before this move, so that the content neither jumps nor loses a quick flick.
  grip = inside - ScreenToLocalPoint(viewport(), event.position - event.delta);
  // OnDrag stretches whatever lies past an end, so a stretch that is already there is first turned
  // back into its pull. Otherwise, catching the content in mid-spring would make it jump towards
  // the end.
  for (const int axis : {0, 1}) grip[axis] += PullFor((position - inside)[axis], ViewLength(axis));
  mIsDragging = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!mIsDragging) return;
  const Vec2 pulledTo = ScreenToLocalPoint(viewport(), event.position) + grip;
  const Vec2 inside = Within(Travel(), pulledTo);
  Vec2 position = content().transform().anchoredPosition();
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    position[axis] = inside[axis] + (elastic ? Stretch((pulledTo - inside)[axis], ViewLength(axis)) : 0);
  }
  content().transform().setAnchoredPosition(position);
}

void ScrollView::OnScroll(const PointerEvent& event) {
  if (mIsDragging || wheelStep == 0) return;
  // A fling that is still running would otherwise resume once the wheel distance is used up.
  mVelocity = Vec2{0};
  wheelDistance += event.scroll * wheelStep * (vertical ? Vec2{0, -1} : Vec2{1, 0});
}

void ScrollView::OnDisable() {
  mIsDragging = false;
  StopMovement();
}

void ScrollView::OnLateUpdate() {
  const float seconds = std::min(Time().realDelta(), Clock::kLongestFrame);
  if (!mContent || seconds <= 0) return;
  Vec2 position = content().transform().anchoredPosition();
  if (!mIsDragging) {
    const Rect travel = Travel();
    for (const int axis : {0, 1}) {
      if (Scrolls(axis)) position[axis] = Glide(axis, position[axis], travel, seconds);
    }
    content().transform().setAnchoredPosition(position);
  } else if (inertia) {
    // Smoothed, so that one uneven frame does not decide the fling. This runs before the return
    // below, so the speed also fades while the pointer is held still.
    mVelocity = Lerp(mVelocity, (position - lastPosition) / seconds, ShareCovered(kVelocityRate, seconds));
  }
  if (position == lastPosition) return;
  lastPosition = position;
  onValueChanged.Invoke(normalizedPosition());
}

float ScrollView::ViewLength(int axis) const { return std::max(viewport().transform().size()[axis], 1.0f); }

// At max the content's left or bottom edge meets the view's, at min the opposite edges meet.
// Content 1000 high in a view of 400, with pivot and anchors at the top, travels from 0 to 600.
// The size is at least the view's, so min never exceeds max, as the clamps require.
Rect ScrollView::Travel() const {
  const Transform& moved = content().transform();
  const Rect view = viewport().transform().rect();
  // Content smaller than the view counts as filling it, and so rests where its pivot says.
  const Vec2 size = glm::max(moved.size() * Vec2(moved.localScale()), view.size());
  const Vec2 anchor = view.min + view.size() * glm::mix(moved.anchorMin(), moved.anchorMax(), moved.pivot());
  const Vec2 max = view.min + size * moved.pivot() - anchor;
  return {max - (size - view.size()), max};
}

float ScrollView::NormalizedPosition(int axis) const {
  const Rect travel = Travel();
  if (travel.size()[axis] < kRestDistance) return 0;
  return (travel.max - content().transform().anchoredPosition())[axis] / travel.size()[axis];
}

void ScrollView::SetNormalizedPosition(int axis, float share) {
  // A share that is not finite would stay in the position and spoil each later step worked out
  // from it.
  if (!Scrolls(axis) || !std::isfinite(share)) return;
  const Rect travel = Travel();
  Vec2 position = content().transform().anchoredPosition();
  position[axis] = Lerp(travel.max[axis], travel.min[axis], share);
  content().transform().setAnchoredPosition(position);
  mVelocity[axis] = wheelDistance[axis] = 0;
}

float ScrollView::Glide(int axis, float position, const Rect& travel, float seconds) {
  const auto within = [&](float value) { return std::clamp(value, travel.min[axis], travel.max[axis]); };
  float& speed = mVelocity[axis];
  if (const float end = within(position); position != end) {
    // One exact step of a critically damped spring.
    const float fade = std::exp(-kSpringRate * seconds);
    // From 100 past the end at rest, a frame of 1/60 s gives a push of 26.7 and a fade of 0.77,
    // which leaves 97 and a speed of about -327 towards the end.
    const float push = (speed + kSpringRate * (position - end)) * seconds;
    const float beyond = (position - end + push) * fade;
    const bool isBack = !elastic || std::abs(beyond) < kRestDistance;
    speed = isBack ? 0 : (speed - kSpringRate * push) * fade;
    return isBack ? end : end + beyond;
  }
  if (float& distance = wheelDistance[axis]; distance != 0) {
    const float step = std::abs(distance) < kRestDistance ? distance : distance * ShareCovered(kWheelRate, seconds);
    // Meeting an end drops the rest of the distance, so that it does not hold up a later turn of
    // the wheel the other way.
    distance = within(position + step) == position + step ? distance - step : 0;
    return within(position + step);
  }
  speed = std::abs(speed) < kRestSpeed ? 0 : speed * std::exp(-kGlideDecayRate * seconds);
  // An elastic view may run past the end here; the next frame's spring takes over with the speed
  // that is left.
  return elastic ? position + speed * seconds : within(position + speed * seconds);
}

}  // namespace engine
