/*
 * Turns an index into one on or off state per child and shows it in the way the subclass picks.
 * Places are counted in the switcher's own direction, and ChildAt alone maps them to real
 * children.
 */
#include "widgets/index/UISwitchChild.h"

#include "widgets/index/UIColorIndex.h"
#include "widgets/index/UIFrameIndex.h"

using namespace engine;

namespace {

void ShowAsIndex(IUIIndex* widget, bool state) {
  // A child without the wanted widget is left as it is.
  if (widget) widget->setIndex(state ? 1 : 0);
}

}  // namespace

void UISwitchBase::Describe(Fields<UISwitchBase>& fields) {
  fields.Add("parent", &UISwitchBase::parent)
      .Add("mode", &UISwitchBase::mode)
      .Add("index", &UISwitchBase::_index)
      .Add("isReverse", &UISwitchBase::isReverse)
      .Method("setIndex", &UISwitchBase::setIndex);
}

void UISwitchBase::setIndex(int value) {
  // With three children, SELECT_ONE takes 0 to 2, but the counting modes take 0 to 3, since all
  // three may be shown or hidden.
  const int choices = GetMaxIndex() + (mode == MODE::SELECT_ONE ? 0 : 1);
  value = ClampIndex(value, choices);
  UpdateFromIndex(value);
  _index = value;
}

void UISwitchBase::UpdateFromIndex(int value) {
  // Counted anew at each step: a child that comes up may add or remove siblings.
  for (int place = 0; place < GetMaxIndex(); ++place) UpdateChild(*ChildAt(place), IsOn(place, value));
}

SceneObject* UISwitchBase::ChildAt(int place) const {
  // Reversed with three children, place 0 is child 2 and place 2 is child 0.
  return switched().Child(isReverse ? GetMaxIndex() - 1 - place : place);
}

// For value 2 and three children, SELECT_ONE turns on the last place, DISPLAY_COUNT the first two,
// and HIDE_COUNT the last.
bool UISwitchBase::IsOn(int place, int value) const {
  switch (mode) {
    case MODE::SELECT_ONE: return place == value;
    case MODE::DISPLAY_COUNT: return place < value;
    case MODE::HIDE_COUNT: return place >= value;
  }
  // Reached only if mode holds a number that is no enumerator.
  return false;
}

void UISwitchChild::Describe(Fields<UISwitchChild>& fields) {
  fields.Inherit<UISwitchBase>().Add("action", &UISwitchChild::action);
}

Vec3 UISwitchChild::GetChildPosition(int index) const {
  const SceneObject* child = ChildAt(ClampIndex(index, GetMaxIndex()));
  return child ? child->transform().position() : Vec3{0};
}

SceneObject* UISwitchChild::GetActiveChild() const {
  const auto& children = object().children();
  const auto active = std::ranges::find_if(children, &SceneObject::activeSelf);
  return active == children.end() ? nullptr : *active;
}

SceneObject* UISwitchChild::GetCurrentChild() const {
  // When counting, index 2 means that places 0 and 1 are on, so the current child is the one at 1.
  return object().Child(mode == MODE::DISPLAY_COUNT ? index() - 1 : index());
}

void UISwitchChild::UpdateChild(SceneObject& child, bool state) {
  switch (action) {
    case ACTION::OBJECT_ACTIVE: return child.SetActive(state);
    case ACTION::FRAME_INDEX: return ShowAsIndex(child.Get<UIFrameIndex>(), state);
    case ACTION::COLOR_INDEX: return ShowAsIndex(child.Get<UIColorIndex>(), state);
    // The child stays active while hidden. Turning it on sets the scale to 1, whatever it was
    // before.
    case ACTION::SCALE_ZERO: return child.transform().setLocalScale(state ? 1.0f : 0.0f);
  }
}
