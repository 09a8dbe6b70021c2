#pragma once

#include "engine/scene/Behaviour.h"

/// Makes its object's children a row of tabs, of which one is selected. A subclass says how a tab looks.
class UIBaseTab : public engine::Behaviour {
 public:
  using TabChangeEvent = engine::Event<int>;

  static void Describe(engine::Fields<UIBaseTab>& fields);

  /// Shows the selection and binds the tabs. Call it again after the children have changed.
  virtual void Init();
  /// Makes each child a button that selects it. The listeners that code gave those buttons before are removed.
  void UpdateBindEvent();

  /// Selects the tab nearest to the index, as a press on it does. Nothing happens when it is selected already.
  void ToggleTab(int index);
  void NextTab() { ToggleTab(curIndex + 1); }
  void BackTab() { ToggleTab(curIndex - 1); }
  /// Shows that tab as selected, without selecting it.
  void ForceUpdateDisplay(int index);

  TabChangeEvent onTabChange;
  int curIndex = 0;

 protected:
  virtual void UpdateTabState(engine::SceneObject& obj, bool isSelected) = 0;
  /// After the selection has changed and been shown.
  virtual void OnButtonDown(int /*index*/) {}
};
