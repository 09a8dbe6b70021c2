#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace engine {

/// A window with an OpenGL ES 3 context, which is current once it is made.
class GlWindow {
 public:
  /// A resizable window of this shape, as large as suits the display. Throws Error when there is no display or no GL.
  GlWindow(const std::string& title, float aspect);
  /// An unseen window that needs no display. Throws Error when there is no GL.
  GlWindow();

  SDL_Window* handle() const { return window.get(); }
  /// In the units of mouse positions.
  glm::ivec2 size() const;
  /// In real pixels.
  glm::ivec2 pixelSize() const;
  void MakeCurrent();

 private:
  /// Keeps the video system running.
  struct Video {
    explicit Video(bool needsDisplay);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  void Open(const std::string& title, glm::ivec2 size, unsigned flags);

  Video video;
  std::shared_ptr<SDL_Window> window;
  std::shared_ptr<void> context;
};

/// The largest rectangle of the screen's shape in the middle of a window, in whole units of `window`.
Rect FitScreen(Vec2 screen, Vec2 window);

}  // namespace engine
