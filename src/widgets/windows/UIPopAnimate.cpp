/*
 * Plays a window's entrance and exit as tweens and then retires the window. On creation the
 * entrance starts at once or after a delay; its end can start the exit, and a timer as long as the
 * exit leads to FinishClosing. Enter places the content away from rest and brings it back, while
 * Leave takes it away from where it is. An entrance raises `openings` and the timer carries the
 * number it began with, so a closing overtaken by a reopening leaves the window in place.
 */
#include "widgets/windows/UIPopAnimate.h"

#include <utility>

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

using Motion = UIPopAnimate::ANIMATE_STATE;

constexpr float kDestroyDelay = 0.1f;
constexpr float kSpreadFactor = 5;

// Both range checks rely on the order of ANIMATE_STATE: a new state put between the bounds would
// count as a turn or a slide.
bool IsTurn(Motion motion) { return motion >= Motion::ROTATE_X && motion <= Motion::ROTATE_Z; }
bool IsSlide(Motion motion) { return motion >= Motion::MOVE_UP && motion <= Motion::MOVE_LEFT; }

// These three say how far from rest a motion of some strength takes the content.

float ScaleAway(Motion motion, float strength) {
  // At strength 0.3 SCALE gives 0.7 and SPREAD 1 + 5 * 0.3 = 2.5.
  if (motion == Motion::SCALE) return 1 - strength;
  return motion == Motion::SPREAD ? 1 + kSpreadFactor * strength : 1;
}

Vec3 AnglesAway(Motion motion, float strength) {
  const Vec3 axis{motion == Motion::ROTATE_X, motion == Motion::ROTATE_Y, motion == Motion::ROTATE_Z};
  // Strength 0.5 means no turn at all: 0.3 gives -72 degrees and 1 gives 180.
  return axis * (strength - 0.5f) * 360.0f;
}

Vec3 Travel(Motion motion, float strength) {
  const Vec2 direction{(motion == Motion::MOVE_RIGHT) - (motion == Motion::MOVE_LEFT),
                       (motion == Motion::MOVE_UP) - (motion == Motion::MOVE_DOWN)};
  return {direction * Screen().size() * strength, 0};
}

/// Along the slide's axis alone.
Tween Slide(SceneObject& content, Motion motion, Vec3 to, float seconds) {
  const bool isVertical = motion == Motion::MOVE_UP || motion == Motion::MOVE_DOWN;
  return isVertical ? tween::MoveLocalY(content, to.y, seconds) : tween::MoveLocalX(content, to.x, seconds);
}

Tween Enter(SceneObject& content, Motion motion, float strength, float seconds) {
  Transform& place = content.transform();
  if (IsTurn(motion)) {
    // From the angles as given: read back from the rotation, those beyond a quarter turn would be others.
    const auto turn = [&place, angles = AnglesAway(motion, strength)](float share) {
      place.setLocalEulerAngles(angles * share);
    };
    turn(1);
    return tween::Number(content, 1, 0, seconds, turn);
  }
  if (IsSlide(motion)) {
    // Begins on the side opposite to the direction of travel, so MOVE_UP starts below and rises.
    place.setLocalPosition(place.localPosition() - Travel(motion, strength));
    return Slide(content, motion, Vec3{0}, seconds);
  }
  // NONE and FADE come here too; with a scale of 1 at both ends they show no motion.
  place.setLocalScale(ScaleAway(motion, strength));
  return tween::Scale(content, 1, seconds);
}

Tween Leave(SceneObject& content, Motion motion, float strength, float seconds) {
  if (IsTurn(motion)) return tween::RotateLocal(content, AnglesAway(motion, strength), seconds, Turn::Whole);
  if (IsSlide(motion)) {
    return Slide(content, motion, content.transform().localPosition() + Travel(motion, strength), seconds);
  }
  return tween::Scale(content, ScaleAway(motion, strength), seconds);
}

}  // namespace

void UIPopAnimate::Describe(Fields<UIPopAnimate>& fields) {
  fields.Add("darkImage", &UIPopAnimate::darkImage)
      .Add("content", &UIPopAnimate::content)
      .Add("isAutoStartAnimate", &UIPopAnimate::isAutoStartAnimate)
      .Add("animatePopIn", &UIPopAnimate::animatePopIn)
      .Add("easePopIn", &UIPopAnimate::easePopIn)
      .Add("speedPopIn", &UIPopAnimate::speedPopIn)
      .Add("alphaSpeedPopIn", &UIPopAnimate::alphaSpeedPopIn)
      .Add("easeValuePopIn", &UIPopAnimate::easeValuePopIn)
      .Add("isAutoEndAnimate", &UIPopAnimate::isAutoEndAnimate)
      .Add("animatePopOut", &UIPopAnimate::animatePopOut)
      .Add("easePopOut", &UIPopAnimate::easePopOut)
      .Add("speedPopOut", &UIPopAnimate::speedPopOut)
      .Add("easeValuePopOut", &UIPopAnimate::easeValuePopOut)
      .Add("delayStartTime", &UIPopAnimate::delayStartTime)
      .Add("delayEndTime", &UIPopAnimate::delayEndTime)
      .Add("isFadeOutDestroy", &UIPopAnimate::isFadeOutDestroy)
      .Add("isFadeOutDisable", &UIPopAnimate::isFadeOutDisable)
      .Method("PopStart", &UIPopAnimate::PopStart)
      .Method("PopEnd", static_cast<void (UIPopAnimate::*)()>(&UIPopAnimate::PopEnd))
      .Method("OnPlayAnimationIn", &UIPopAnimate::OnPlayAnimationIn)
      .Method("OnPlayAnimationOut", &UIPopAnimate::OnPlayAnimationOut);
}

void UIPopAnimate::OnCreate() {
  canvasGroup = object().GetOrAdd<CanvasGroup>();
  if (!isAutoStartAnimate) return;
  if (delayStartTime <= 0) return OnPlayAnimationIn();
  // Hides the window during the delay; it would otherwise stand there at rest before its entrance.
  canvasGroup->setAlpha(0);
  CallLater("OnPlayAnimationIn", delayStartTime);
}

void UIPopAnimate::OnDestroy() { tween::Kill(object()); }

void UIPopAnimate::PopEnd(Callback<> callback) {
  callbackAction = std::move(callback);
  OnPlayAnimationOut();
}

void UIPopAnimate::OnPlayAnimationIn() {
  ++openings;
  // Stops a running exit, which would go on pulling against the entrance.
  fadeOut.Kill();
  motionOut.Kill();

  FadeBackdropIn();
  if (canvasGroup) {
    canvasGroup->setAlpha(0);
    tween::Fade(*canvasGroup, 1, alphaSpeedPopIn).Id(object());
  }

  const Tween motion = Enter(moved(), animatePopIn, easeValuePopIn, speedPopIn).Ease(easePopIn).Id(object());
  if (isAutoEndAnimate) motion.OnComplete({this, [this] { CallLater("OnPlayAnimationOut", delayEndTime); }});
}

void UIPopAnimate::FadeBackdropIn() {
  if (!darkImage) return;
  // Read before the alpha is cleared, as it is the value to fade back to.
  const float darkness = darkImage->alpha();
  darkImage->setAlpha(0);
  tween::Fade(*darkImage, darkness, speedPopIn);
}

void UIPopAnimate::OnPlayAnimationOut() {
  fadeOut.Kill();
  motionOut.Kill();
  if (canvasGroup) fadeOut = tween::Fade(*canvasGroup, 0, speedPopOut).Id(object());
  motionOut = Leave(moved(), animatePopOut, easeValuePopOut, speedPopOut).Id(object());
  if (animatePopOut == Motion::SPREAD || IsTurn(animatePopOut) || IsSlide(animatePopOut)) motionOut.Ease(easePopOut);
  // Reopening doesn't stop this timer, so it carries the present count for FinishClosing to
  // compare.
  tween::Delay(object(), speedPopOut, {this, [this, opening = openings] { FinishClosing(opening); }});
}

void UIPopAnimate::FinishClosing(int opening) {
  if (isFadeOutDisable) {
    callbackAction();
    // The callback may have destroyed or reopened the window, so both are checked after it.
    if (isAlive() && opening == openings) object().SetActive(false);
  } else if (isFadeOutDestroy) {
    // Scheduled before the callback runs, so that nothing here touches the component afterwards.
    CallLater(kDestroyDelay, [this, opening] {
      // At once: later in this frame it could be reopened, only to be lost at the end.
      if (opening == openings) object().DestroyNow();
    });
    // Emptied before the call, so the callback runs once and can store another for a later
    // closing.
    std::exchange(callbackAction, nullptr)();
  }
}
