#pragma once

#include <array>

#include "engine/render/DrawList.h"

namespace engine {

/// The one shader, in the current context. It is compiled on demand for each number of textures, with and without
/// sweeps, because software rendering pays for every branch whether it is taken or not.
class SpriteShader {
 public:
  SpriteShader() = default;
  SpriteShader(const SpriteShader&) = delete;
  SpriteShader& operator=(const SpriteShader&) = delete;
  ~SpriteShader();

  /// Describes the bound buffer of screen vertices to the shader.
  static void SetVertexLayout();
  /// Makes the variant for this batch current, and gives it the batch's settings.
  void Use(const DrawList::Batch& batch, Vec2 screenSize);

 private:
  struct Variant {
    unsigned program = 0;
    Vec2 screenSize{0};
  };

  std::array<Variant, 2 * (DrawList::kTexturesPerBatch + 1)> variants;
};

}  // namespace engine
