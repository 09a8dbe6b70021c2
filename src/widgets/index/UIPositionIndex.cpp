/*
 * Applies an entry of a list, chosen by clamped index, to a transform: a local position in one
 * widget, a pivot in the other.
 */
#include "widgets/index/UIPositionIndex.h"

using namespace engine;

void UIPositionIndex::Describe(Fields<UIPositionIndex>& fields) {
  fields.StartOrder(-1)
      .Add("postions", &UIPositionIndex::postions)
      .Add("targetTransform", &UIPositionIndex::targetTransform)
      .Add("index", &UIPositionIndex::_index)
      .Method("setIndex", &UIPositionIndex::setIndex);
}

void UIPositionIndex::setIndex(int value) {
  _index = ClampIndex(value, postions.size());
  // OnCreate only lifts this gate and moves nothing, so an index stored earlier takes effect at
  // the next setIndex.
  if (!afterAwake || postions.empty()) return;
  (targetTransform ? targetTransform->transform() : transform()).setLocalPosition(postions[_index]);
}

void UIPivotIndex::Describe(Fields<UIPivotIndex>& fields) {
  fields.Add("pivots", &UIPivotIndex::pivots)
      .Add("index", &UIPivotIndex::_index)
      .Method("setIndex", &UIPivotIndex::setIndex);
}

void UIPivotIndex::setIndex(int value) {
  _index = ClampIndex(value, pivots.size());
  transform().setPivot(GetPivot(_index));
}

Vec2 UIPivotIndex::GetPivot(int index) const {
  // For an empty list setIndex writes back the pivot already there, which changes nothing.
  return pivots.empty() ? transform().pivot() : pivots[ClampIndex(index, pivots.size())];
}
