#pragma once

#include "engine/scene/SceneObject.h"

/// Shows a value as the width of its own rectangle, which grows to the right.
class UISlicedProgressBar final : public engine::Component {
 public:
  static void Describe(engine::Fields<UISlicedProgressBar>& fields);

  float progress() const { return _progress; }
  void setProgress(float value);
  void Refresh();

  float maxWidth = 256;
  /// The least width of a bar that is not empty: room for the sprite's two ends.
  float minWidthHide = 8;

 private:
  void OnCreate() override { transform().setPivot({0, 0.5f}); }

  float _progress = 1;
};
