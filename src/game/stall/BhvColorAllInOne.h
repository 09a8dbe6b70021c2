#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Image;
}

/// Blinks the image on its object between its own colour and a glow.
class BhvColorAllInOne final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<BhvColorAllInOne>& fields);

  /// Brings the image's own colour back.
  void Reset();

  bool isEnable = true;

 private:
  void OnStart() override;
  void OnUpdate() override;

  engine::Color colorGlow;
  float interval = 1;
  engine::Color mColorInit;
  engine::Ref<engine::Image> img;
  int mIndex = 0;
  /// Seconds since the last blink.
  float currValue = 0;
};
