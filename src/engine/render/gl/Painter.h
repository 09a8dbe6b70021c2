#pragma once

#include "engine/render/gl/SpriteShader.h"
#include "engine/render/gl/TextureCache.h"

namespace engine {

/// Paints draw lists with OpenGL ES 3. Its context must be current whenever it is made, used or destroyed.
class Painter {
 public:
  Painter();
  ~Painter();

  /// Paints into `viewport` of the bound frame buffer, which counts from the bottom left; the rest becomes black.
  void Paint(const DrawList& list, PixelRect viewport, bool fillsTarget);

 private:
  SpriteShader shader;
  TextureCache textures;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
};

}  // namespace engine
