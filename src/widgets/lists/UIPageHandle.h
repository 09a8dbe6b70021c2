#pragma once

#include "widgets/buttons/UIBaseTab.h"

/// The row of dots under a page view. Its first child is the model for any more that are needed.
class UIPageHandle final : public UIBaseTab {
 public:
  using UIBaseTab::Init;
  /// Shows `pageMax` dots. The selected one is `curIndex`, whatever `page` is.
  void Init(int page, int pageMax);

 private:
  void UpdateTabState(engine::SceneObject& dot, bool isSelected) override;
  void OnButtonDown(int index) override;
};
