#pragma once

#include "engine/ui/controls/Selectable.h"

namespace engine {

class ToggleGroup;

/// A check box or switch: each click turns it on or off.
class Toggle final : public Selectable, public ClickHandler {
 public:
  static void Describe(Fields<Toggle>& fields);

  bool isOn() const { return mIsOn; }
  /// Raises `onValueChanged` when that is a change. The last one on in its group may refuse to go off.
  void setIsOn(bool isOn) { Set(isOn, true); }
  void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

  ToggleGroup* group() const;
  void setGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEvent& event) override;
  void OnFieldsChanged() override;

  Event<bool> onValueChanged;

 private:
  void OnEnable() override;
  void JoinGroup();
  void Set(bool isOn, bool notify);
  void ShowMarks();

  bool mIsOn = false;
  Ref<SceneObject> onMark;
  Ref<SceneObject> offMark;
  Ref<ToggleGroup> mGroup;
};

/// Lets at most one of the toggles that name it be on.
class ToggleGroup final : public Component {
 public:
  static void Describe(Fields<ToggleGroup>& fields);

  /// The toggle that is on; null when none is.
  Toggle* current() const;

  /// Whether the one that is on can be turned off without another going on.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;

  Ref<Toggle> lastTurnedOn;
};

}  // namespace engine
