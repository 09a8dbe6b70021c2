#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

/// Shows its material's texture and colour on a rectangle centred on the object.
class MeshRenderer final : public Renderer {
 public:
  static void Describe(Fields<MeshRenderer>& fields);

  void Draw(DrawList& list) override;

  const Texture* texture = nullptr;  ///< shown while the material has none
  Vec2 size{1};
  Vec2 tiling{1};  ///< how often the texture repeats
};

}  // namespace engine
