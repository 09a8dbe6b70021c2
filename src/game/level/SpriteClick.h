#pragma once

#include "engine/physics/Collider.h"

/// Turns a tap on a board piece into a global event. The piece's name holds "fruitItem" or "propItem".
class SpriteClick final : public engine::Component, public engine::ColliderClickListener {
 public:
  void OnColliderClick() override;
};
