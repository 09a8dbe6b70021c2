#pragma once

#include "engine/ui/controls/Slider.h"

/// Keeps its object at the moving end of a slider's fill, along the slider's axis only.
class UISliderPin final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UISliderPin>& fields);

  /// Does at once what each frame does.
  void Follow();

  engine::Ref<engine::Slider> slider;

 private:
  void OnUpdate() override { Follow(); }
};
