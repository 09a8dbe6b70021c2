#pragma once

#include "engine/scene/Behaviour.h"

/// A hand that points at something over and over, with a ripple where it touches.
class UIHanderMove final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIHanderMove>& fields);

 private:
  void OnStart() override;

  void MoveHand();
  void Ripple();

  engine::Ref<engine::SceneObject> trsHander;
  engine::Ref<engine::SceneObject> trsCircle;
  engine::Vec3 posEnd{0};
  engine::Vec3 posBegin{0};
};
