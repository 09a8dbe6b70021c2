#pragma once

#include "engine/host/GlWindow.h"
#include "engine/render/gl/Painter.h"

namespace engine {

/// Paints draw lists where nobody sees them: for screenshots, tests and measurements.
class Offscreen {
 public:
  /// Throws Error when there is no OpenGL ES 3.
  Offscreen();
  ~Offscreen();

  /// Paints at `scale` times the size of the list's screen, and waits until that is finished.
  void Paint(const DrawList& list, float scale);
  /// What was painted last.
  Bitmap Read();

 private:
  GlWindow window;
  Painter painter;
  unsigned frameBuffer = 0;
  unsigned colorBuffer = 0;
  glm::ivec2 size{0};
};

}  // namespace engine
