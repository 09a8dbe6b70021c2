/*
 * Plays delayed entrances on UI objects and remembers the states that some of them end on. The
 * Record methods store position, scale and rotation under the object's id, and the ByRecord
 * entrances work out their first state from those, so recording has to come first. An entrance is
 * a routine that sets the first state, waits, and starts a tween. Objects may be destroyed during
 * the wait, so their Ref is tested again before the tween. The routine ends once the tween has
 * started; its end is told through the callback, where there is one.
 */
#include "game/effects/AmnCommon.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr std::string_view kNoPosition = "not containsNodePos == ";
constexpr std::string_view kNoScale = "not containsNodeScale == ";

void LogMissing(std::string_view message, const SceneObject& trs) { LogError(std::string(message) + trs.name()); }

/// Waits, with the object hidden if so asked. The object may be gone afterwards.
Routine WaitInTheWings(Ref<SceneObject> object, float seconds, bool isHidden = true) {
  if (isHidden) object->SetActive(false);
  co_await Seconds(seconds);
  // Shows the object whatever its state was before the wait, so one that was already inactive
  // appears as well.
  if (isHidden && object) object->SetActive(true);
}

Routine FadeGraphic(Ref<Graphic> graphic, float from, float to, float seconds, Ease ease, float delay, bool isHidden) {
  // Changes the alpha alone and keeps the rest of the colour. It is set before the wait, so a
  // graphic that is not hidden already shows its first opacity during the delay.
  graphic->setColor(graphic->color().WithAlpha(from));
  co_await WaitInTheWings(graphic->object(), delay, isHidden);
  if (graphic) tween::Fade(*graphic, to, seconds).Ease(ease);
}

Routine Slide(Ref<SceneObject> object, Vec3 from, Vec3 to, float seconds, Ease ease, float delay, Callback<> call) {
  object->transform().setLocalPosition(from);
  co_await WaitInTheWings(object, delay);
  // The callback hangs on the tween, so it does not run for an object that went away during the
  // wait.
  if (object) tween::MoveLocal(*object, to, seconds).Ease(ease).OnComplete(call);
}

}  // namespace

// An existing entry is left alone by emplace, so recording again in the middle of an animation
// cannot move the place the object returns to.
void AmnCommon::RecordInitLocalPos(const SceneObject& trs) { mPos.emplace(trs.id(), trs.transform().localPosition()); }

void AmnCommon::RecordInitLocalScale(const SceneObject& trs) { mScale.emplace(trs.id(), trs.transform().localScale()); }

void AmnCommon::RecordInitLocalRotation(const SceneObject& trs) {
  mRotation.emplace(trs.id(), trs.transform().localEulerAngles());
}

void AmnCommon::RecordInitTransformInformation(const SceneObject& trs) {
  RecordInitLocalPos(trs);
  RecordInitLocalScale(trs);
  RecordInitLocalRotation(trs);
}

Vec3 AmnCommon::GetInitLocalPos(const SceneObject& trs) const {
  return Recorded(mPos, trs).value_or(trs.transform().localPosition());
}

// Recorded positions (10, 0) and (40, 20) give (30, 20). The present positions play no part, so
// the result holds while either object is moving.
Vec3 AmnCommon::GetPosOffset(const SceneObject& trsFrom, const SceneObject& trsTo) const {
  const auto from = Recorded(mPos, trsFrom);
  const auto to = Recorded(mPos, trsTo);
  return from && to ? *to - *from : Vec3{0};
}

// The empty result keeps "never recorded" apart from a recorded zero.
std::optional<Vec3> AmnCommon::Recorded(const Records& records, const SceneObject& trs) {
  const auto found = records.find(trs.id());
  return found == records.end() ? std::nullopt : std::optional(found->second);
}

Routine AmnCommon::MoveLocal(Target trs, Vec3 posBegin, Vec3 posEnd, float t, Ease ease, float dt) {
  return Slide(trs, posBegin, posEnd, t, ease, dt, {});
}

Routine AmnCommon::MoveLocalOffsetByRecord(Target trs, Vec3 posOffset, float t, Ease ease, float dt, Callback<> call) {
  const auto position = Recorded(mPos, *trs);
  if (!position) co_return LogMissing(kNoPosition, *trs);
  // With a record of (0, 50) and an offset of (-200, 0), the object starts at (-200, 50) and
  // slides to (0, 50).
  co_await Slide(trs, *position + posOffset, *position, t, ease, dt, call);
}

Routine AmnCommon::ScaleLocal(Target trs, Vec3 scaleBegin, Vec3 scaleEnd, float t, Ease ease, float dt, bool isActive,
                              Callback<> call) {
  trs->transform().setLocalScale(scaleBegin);
  co_await WaitInTheWings(trs, dt, isActive);
  if (trs) tween::Scale(*trs, scaleEnd, t).Ease(ease).OnComplete(call);
}

Routine AmnCommon::ScaleLocalOffsetByRecord(Target trs, float scaleRate, float t, Ease ease, float dt,
                                            Callback<> call) {
  const auto scale = Recorded(mScale, *trs);
  if (!scale) co_return LogMissing(kNoScale, *trs);
  // A recorded scale of 2 and a rate of 0.5 make the object grow from 1 to 2.
  co_await ScaleLocal(trs, *scale * scaleRate, *scale, t, ease, dt, true, call);
}

Routine AmnCommon::MoveScaleLocal(Target trs, Vec3 posBegin, Vec3 posEnd, Vec3 scaleBegin, Vec3 scaleEnd, float t,
                                  Ease ease, float dt) {
  trs->transform().setLocalScale(scaleBegin);
  // MoveLocal returns when its tween has started, not when it has ended. The scale tween therefore
  // starts right after it, and both run side by side for `t` seconds.
  co_await MoveLocal(trs, posBegin, posEnd, t, ease, dt);
  if (trs) tween::Scale(*trs, scaleEnd, t).Ease(ease);
}

Routine AmnCommon::MoveScaleLocalByRecord(Target trs, Vec3 posOffset, float scaleRate, float t, Ease ease, float dt) {
  const auto position = Recorded(mPos, *trs);
  const auto scale = Recorded(mScale, *trs);
  // Both records are needed. If either is missing, nothing is moved or scaled.
  if (!position || !scale) co_return LogMissing(kNoPosition, *trs);
  co_await MoveScaleLocal(trs, *position + posOffset, *position, *scale * scaleRate, *scale, t, ease, dt);
}

Routine AmnCommon::FadeCanvasGroup(Ref<CanvasGroup> cg, float opacityBegin, float opacityEnd, float t, Ease ease,
                                   float dt, Callback<> call) {
  cg->setAlpha(opacityBegin);
  // Waits without hiding, so the group stays active at its first opacity.
  co_await Seconds(dt);
  if (cg) tween::Fade(*cg, opacityEnd, t).Ease(ease).OnComplete(call);
}

Routine AmnCommon::FadeText(Ref<Text> text, float opacityBegin, float opacityEnd, float t, Ease ease, float dt) {
  return FadeGraphic(text, opacityBegin, opacityEnd, t, ease, dt, false);
}

Routine AmnCommon::FadeImage(Ref<Image> img, float opacityBegin, float opacityEnd, float t, Ease ease, float dt) {
  return FadeGraphic(img, opacityBegin, opacityEnd, t, ease, dt, false);
}

// Unlike FadeImage, this one deactivates the object during the delay, so it also takes no part in
// the layout or input until then.
Routine AmnCommon::FadeImageWithActive(Ref<Image> img, float opacityBegin, float opacityEnd, float t, Ease ease,
                                       float dt) {
  return FadeGraphic(img, opacityBegin, opacityEnd, t, ease, dt, true);
}
