/*
 * Plays a list of steps as one tween sequence on the object. Act sorts the steps by priority,
 * writes each start value at once, and turns each step into a tween that is appended to the
 * sequence or joined to it. The stored callback closes the sequence.
 */
#include "widgets/animation/UIBhvAmn.h"

#include <algorithm>
#include <optional>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// Writes the start value directly, without a tween. Alpha travels in z and needs an Image; without
// one nothing is set.
void SetStartValue(SceneObject& object, const UIBhvAmnItem& step) {
  Transform& place = object.transform();
  switch (step.actionType) {
    case E_ActionType::Move: return step.isWorld ? place.setPosition(step.from) : place.setLocalPosition(step.from);
    case E_ActionType::Scale: return place.setLocalScale(step.from);
    case E_ActionType::Rotate:
      return step.isWorld ? place.setEulerAngles(step.from) : place.setLocalEulerAngles(step.from);
    case E_ActionType::Alpha:
      if (Image* image = object.Get<Image>()) image->setAlpha(step.from.z);
      return;
  }
}

std::optional<Tween> TweenOf(SceneObject& object, const UIBhvAmnItem& step) {
  switch (step.actionType) {
    case E_ActionType::Move: return (step.isWorld ? tween::Move : tween::MoveLocal)(object, step.to, step.runTime);
    case E_ActionType::Scale: return tween::Scale(object, step.to, step.runTime);
    case E_ActionType::Rotate:
      return (step.isWorld ? tween::RotateBy : tween::RotateLocalBy)(object, step.to, step.runTime);
    case E_ActionType::Alpha:
      if (Image* image = object.Get<Image>()) return tween::Fade(*image, step.to.z, step.runTime);
      break;
  }
  return std::nullopt;
}

}  // namespace

void UIBhvAmnItem::Describe(Fields<UIBhvAmnItem>& fields) {
  fields.Add("actionType", &UIBhvAmnItem::actionType)
      .Add("isWorld", &UIBhvAmnItem::isWorld)
      .Add("from", &UIBhvAmnItem::from)
      .Add("to", &UIBhvAmnItem::to)
      .Add("joinType", &UIBhvAmnItem::joinType)
      .Add("ease", &UIBhvAmnItem::ease, "has no effect: every step eases out-quad")
      .Add("runTime", &UIBhvAmnItem::runTime)
      .Add("priority", &UIBhvAmnItem::priority);
}

void UIBhvAmn::Describe(Fields<UIBhvAmn>& fields) { fields.Add("bhvItemArr", &UIBhvAmn::bhvItemArr); }

float UIBhvAmn::Act(Callback<> done) {
  callback = std::move(done);
  // With no steps the callback runs here, before Act returns.
  if (bhvItemArr.empty()) {
    callback();
    return 0;
  }

  // The sort is stable because a Join step depends on what stands before it: steps of equal
  // priority must keep their list order. It reorders the member itself.
  std::ranges::stable_sort(bhvItemArr, {}, &UIBhvAmnItem::priority);
  const TweenSequence sequence = tween::Sequence(*this);
  float longest = 0;
  for (const UIBhvAmnItem& step : bhvItemArr) {
    longest = std::max(longest, step.runTime);
    SetStartValue(object(), step);
    const bool isAppended = step.joinType == E_UIBhvAmn::Append;
    if (!isAppended && step.joinType != E_UIBhvAmn::Join) continue;
    // An Alpha step without an Image has no motion and is left out, but its runTime has already
    // counted. Appended steps of 0.5 and 0.3 seconds return 0.5, though they play for 0.8.
    if (const auto motion = TweenOf(object(), step)) isAppended ? sequence.Append(*motion) : sequence.Join(*motion);
  }
  sequence.AppendCallback({this, [this] { callback(); }});
  return longest;
}
