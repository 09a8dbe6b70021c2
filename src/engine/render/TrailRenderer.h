#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A ribbon along the way its object has just come. It is wiped when switched off, so a pooled object starts afresh.
class TrailRenderer final : public Renderer {
 public:
  static void Describe(Fields<TrailRenderer>& fields);

  /// Forgets the way so far, as after a jump.
  void Clear() { marks.clear(); }
  void Draw(DrawList& list) override;

  float time = 0.3f;         ///< seconds until a part of it has gone
  float minDistance = 0.1f;  ///< between its corners, in world units like the widths
  float startWidth = 0.4f;   ///< at the object
  float endWidth = 0;
  Color startColor;
  Color endColor{1, 1, 1, 0};
  const Sprite* sprite = nullptr;  ///< stretched along it, with its right end at the object

 private:
  struct Mark {
    Vec2 position;
    double madeAt;
  };

  void OnLateUpdate() override;
  void OnDisable() override { Clear(); }

  std::vector<Mark> marks;  // oldest first
  std::vector<StripPoint> strip;
  Mesh mesh;
};

}  // namespace engine
