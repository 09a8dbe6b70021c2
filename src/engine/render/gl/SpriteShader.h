#pragma once

#include <array>

#include "engine/render/DrawList.h"

namespace engine {

/// The one shader, in the current context. It is compiled on demand for each number of bound textures, with and
/// without sweeps, because software rendering pays for every branch whether it is taken or not.
class SpriteShader {
 public:
  SpriteShader() = default;
  SpriteShader(const SpriteShader&) = delete;
  SpriteShader& operator=(const SpriteShader&) = delete;
  ~SpriteShader();

  /// Where each of a batch's textures lies among the card's textures that are bound for it.
  struct Slots {
    std::array<Vec4, DrawList::kTexturesPerBatch> places{};  ///< scale and offset of its coordinates
    std::array<float, DrawList::kTexturesPerBatch> units{};
    int unitCount = 0;  ///< how many different textures are bound, from unit 0 on
  };

  /// Describes the bound buffer of screen vertices to the shader.
  static void SetVertexLayout();
  /// Makes the variant for this batch current, and gives it the batch's settings.
  void Use(const DrawList::Batch& batch, const Slots& slots, Vec2 screenSize);

 private:
  struct Variant {
    unsigned program = 0;
    int slotPlaces = -1;  // uniform locations
    int slotUnits = -1;
    Vec2 screenSize{0};
  };

  std::array<Variant, 2 * (DrawList::kTexturesPerBatch + 1)> variants;
};

}  // namespace engine
