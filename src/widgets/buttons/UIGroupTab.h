#pragma once

#include "widgets/buttons/UIBaseTab.h"

/// A row of tabs whose look is left to a callback.
class UIGroupTab final : public UIBaseTab {
 public:
  static void Describe(engine::Fields<UIGroupTab>& fields);

  /// Switches every button below it, hidden ones too.
  void SetInteractable(bool interactable);

  /// Told of each tab and whether it is the selected one.
  engine::Callback<engine::SceneObject&, bool> onRefreshCell;

 private:
  void OnStart() override { Init(); }
  void UpdateTabState(engine::SceneObject& obj, bool isSelected) override { onRefreshCell(obj, isSelected); }
};
