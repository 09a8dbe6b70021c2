/*
 * Runs an endless tween loop that pulses the object's scale and, for WithRotateMove, also swings
 * and shifts it. `Play` starts a routine that waits and then builds the loop; `Stop` ends both.
 * `mIsPlay` keeps a second `Play` from starting another loop.
 */
#include "widgets/animation/UIAmnScale.h"

#include "engine/tween/Tween.h"

using namespace engine;

void UIAmnScale::Describe(Fields<UIAmnScale>& fields) {
  fields.Add("scaleType", &UIAmnScale::scaleType)
      .Add("deltaPlayTime", &UIAmnScale::deltaPlayTime)
      .Add("deltaTime", &UIAmnScale::deltaTime)
      .Add("runTime", &UIAmnScale::runTime)
      .Add("scaleRateOffset", &UIAmnScale::scaleRateOffset)
      .Add("rotateOffset", &UIAmnScale::rotateOffset)
      .Add("posOffset", &UIAmnScale::posOffset)
      .Add("isRunOnEnable", &UIAmnScale::isRunOnEnable)
      .Method("Play", &UIAmnScale::Play)
      .Method("Stop", &UIAmnScale::Stop);
}

void UIAmnScale::OnCreate() {
  // The rest pose is taken once, before a loop can run. Every pose is worked out from it, so
  // repeated starts do not drift.
  scaleInit = transform().localScale();
  eulerInit = transform().localEulerAngles();
  localPosInit = transform().localPosition();
}

void UIAmnScale::OnEnable() {
  if (isRunOnEnable) Play();
}

void UIAmnScale::Play() {
  if (mIsPlay) return;
  mIsAct = true;
  // For other scale types only `mIsAct` is set, and `mIsPlay` stays false.
  if (scaleType != E_ScaleType::Twice && scaleType != E_ScaleType::WithRotateMove) return;
  // On an inactive object nothing starts, and the next enabling must be free to start it.
  mIsPlay = StartRoutine(StartLoop()).isRunning();
}

void UIAmnScale::Stop() {
  mIsPlay = false;
  StopAllRoutines();  // a start still waiting would begin a loop that nothing stops
  tween::KillAllOf(object());
}

Routine UIAmnScale::StartLoop() {
  co_await Seconds(deltaPlayTime);
  // A loop stopped halfway may have left the object turned.
  if (scaleType == E_ScaleType::WithRotateMove) transform().setLocalEulerAngles(eulerInit);
  seq = tween::Sequence(*this);
  // Out to one side, back to rest, out to the other and back, so the next round begins without a
  // jump. For Twice this makes two pulses.
  for (const float side : {-1.0f, 0.0f, 1.0f, 0.0f}) AppendPose(side);
  seq.AppendInterval(deltaTime).Loops(kForever).Id(object());
}

void UIAmnScale::AppendPose(float side) {
  const float reach = std::abs(side);
  // With a `scaleRateOffset` of 0.2 the scale is 1.2 times the initial one at either side and
  // returns to it at rest.
  seq.Append(tween::Scale(object(), scaleInit * (1 + scaleRateOffset * reach), runTime).Ease(Ease::InSine));
  if (scaleType != E_ScaleType::WithRotateMove) return;
  // Joined tweens run together with the scaling. A `rotateOffset` of 10 turns the object by +5
  // degrees at side -1 and by -5 at side 1.
  seq.Join(tween::Rotate(object(), eulerInit - Vec3{0, 0, side * rotateOffset / 2}, runTime));
  // Only x changes sign with the side; y and z shift the same way on both.
  seq.Join(tween::MoveLocal(object(), localPosInit + posOffset * Vec3{side, reach, reach}, runTime));
}
