/*
 * Paints into a renderbuffer behind a hidden window and copies the pixels out. The constructor
 * binds both buffers once, and Paint and Read build on those bindings after making the window's
 * context current.
 */
#include "engine/host/Offscreen.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/Error.h"

namespace engine {

Offscreen::Offscreen() {
  glGenFramebuffers(1, &frameBuffer);
  glGenRenderbuffers(1, &colorBuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
}

Offscreen::~Offscreen() {
  // Another context may be current by now, and the deletions would then go to that one.
  window.MakeCurrent();
  glDeleteFramebuffers(1, &frameBuffer);
  glDeleteRenderbuffers(1, &colorBuffer);
}

void Offscreen::Paint(const DrawList& list, float scale) {
  window.MakeCurrent();
  const glm::ivec2 wanted = glm::round(list.screenSize() * scale);
  // Storage is allocated anew only when the size changes.
  if (wanted != size) {
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, wanted.x, wanted.y);
    if (glGetError() != GL_NO_ERROR) throw Error(fmt::format("cannot paint {} by {} pixels", wanted.x, wanted.y));
    size = wanted;
  }
  painter.Paint(list, {0, 0, size.x, size.y}, true);
  glFinish();
}

Bitmap Offscreen::Read() {
  window.MakeCurrent();
  Bitmap picture(size.x, size.y);
  for (int row = 0; row < size.y; ++row) {
    // OpenGL counts rows from the bottom: at a height of 4, row 0 of the picture comes from y = 3.
    glReadPixels(0, size.y - 1 - row, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, row));
  }
  return picture;
}

}  // namespace engine
