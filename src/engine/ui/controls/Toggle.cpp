/*
 * Turns on and off by click or by call, and keeps the toggles of a group exclusive. The group
 * stores only the last toggle turned on, and current() checks whether that still holds. Set and
 * JoinGroup both record the new toggle there before they turn the old one off.
 */
#include "engine/ui/controls/Toggle.h"

namespace engine {

void Toggle::Describe(Fields<Toggle>& fields) {
  fields.Inherit<Selectable>()
      .Add("isOn", &Toggle::mIsOn)
      .Add("onMark", &Toggle::onMark, "shown while it is on")
      .Add("offMark", &Toggle::offMark, "shown while it is off")
      .Add("group", &Toggle::mGroup)
      .Add("onValueChanged", &Toggle::onValueChanged);
}

ToggleGroup* Toggle::group() const { return mGroup; }

void Toggle::setGroup(ToggleGroup* group) {
  mGroup = group;
  JoinGroup();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!AcceptsInput()) return;
  setIsOn(!mIsOn);
  AnnounceClick();
}

void Toggle::OnFieldsChanged() {
  Selectable::OnFieldsChanged();
  ShowMarks();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowMarks();
  JoinGroup();
}

void Toggle::JoinGroup() {
  // A toggle that is off leaves the group's choice alone; one that is on takes over from the
  // current one.
  if (!mGroup || !mIsOn) return;
  Toggle* previous = mGroup->current();
  mGroup->lastTurnedOn = this;
  if (previous && previous != this) previous->setIsOn(false);
}

void Toggle::Set(bool isOn, bool notify) {
  Toggle* current = mGroup ? mGroup->current() : nullptr;
  // The group's current toggle can only change by going off, which this refuses unless the group
  // allows it.
  if (isOn == mIsOn || (current == this && !mGroup->allowSwitchOff)) return;
  mIsOn = isOn;
  ShowMarks();
  if (isOn && mGroup) {
    // Must precede the call below: while the old toggle is still the group's current one, it would
    // refuse to go off. Its listeners run before this toggle's.
    mGroup->lastTurnedOn = this;
    if (current) current->Set(false, notify);
  }
  if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowMarks() {
  if (onMark) onMark->SetActive(mIsOn);
  if (offMark) offMark->SetActive(!mIsOn);
}

void ToggleGroup::Describe(Fields<ToggleGroup>& fields) { fields.Add("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

Toggle* ToggleGroup::current() const {
  // The stored toggle may since have gone off or moved to another group, as neither clears the
  // reference.
  return lastTurnedOn && lastTurnedOn->isOn() && lastTurnedOn->group() == this ? lastTurnedOn.get() : nullptr;
}

}  // namespace engine
