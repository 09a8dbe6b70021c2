#pragma once

#include "engine/ui/Image.h"

/// Scrolls the picture of the image on its object without end.
class UIScrollImage final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIScrollImage>& fields);

  /// Shares of the picture a second.
  engine::Vec2 velocity{0};
  engine::Vec2 offset{0};

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  engine::Ref<engine::Image> image;
};
