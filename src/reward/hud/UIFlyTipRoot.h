#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

/// The amount that floats up from a balance when it grows.
class UIFlyTipRoot final : public engine::Component {
 public:
  static void Describe(engine::Fields<UIFlyTipRoot>& fields);

  /// `value` counts cents.
  void Fly(int value);

 private:
  void OnCreate() override { posInit = transform().localPosition(); }

  engine::Ref<engine::Text> txtInfo;
  engine::Vec3 posInit{0};
};
