#include "engine/host/GlWindow.h"

#include <SDL.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"
#include "engine/host/Window.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Once it is unloaded, the leak checker takes all that its globals held for leaks.
extern "C" int dlclose(void*) { return 0; }
// The desktop bus, which SDL opens, keeps a buffer for as long as the process lives.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
// A program that ends on a display that cannot be reached says one line, without the list of suppressions after it.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace engine {
namespace {

constexpr int kSmallestSide = 180;
constexpr char kNoDisplay[] = "cannot open a display: the game needs an X11 or Wayland desktop";

/// Asked before SDL goes looking, because the libraries that it tries complain on their own.
bool IsAnyDisplayNamed() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// Wayland's display is looked for in the runtime folder, and without one it is not tried at all.
bool CanTryWayland() { return std::getenv("WAYLAND_DISPLAY") && std::getenv("XDG_RUNTIME_DIR"); }

/// The displays that the environment names and that were tried, as `DISPLAY=":0"`; empty when it names none.
std::string NamedDisplay() {
  std::vector<std::string> named;
  for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value && (variable != std::string_view("WAYLAND_DISPLAY") || CanTryWayland())) {
      named.push_back(fmt::format("{}=\"{}\"", variable, value));
    }
  }
  return fmt::format("{}", fmt::join(named, " and "));
}

/// A display that the environment names and that did not answer is told as such, and not as a missing desktop. What
/// SDL says then only names the driver that it tried.
[[noreturn]] void ThrowNoDisplay(const std::string& reason) {
  const std::string named = NamedDisplay();
  if (named.empty()) throw Error(reason.empty() ? kNoDisplay : "cannot open a display: " + reason);
  throw UnreachableDisplay(fmt::format("cannot open a display: {} cannot be reached", named));
}

/// SDL falls back on these when it finds no display; a player would be left with a game that cannot be seen.
bool FellBackOnUnseenDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked);
}

glm::ivec2 SizeForDisplay(float aspect) {
  constexpr float kShareOfDisplay = 0.9f;  // leaves room for the title bar
  SDL_Rect usable{0, 0, 1366, 768};
  SDL_GetDisplayUsableBounds(0, &usable);
  return FitScreen({aspect, 1}, Vec2(usable.w, usable.h) * kShareOfDisplay).size();
}

}  // namespace

GlWindow::Video::Video(bool needsDisplay) {
  if (needsDisplay && !IsAnyDisplayNamed()) throw Error(kNoDisplay);
  if (needsDisplay && NamedDisplay().empty() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw UnreachableDisplay(
        fmt::format("cannot open a display: WAYLAND_DISPLAY=\"{}\" cannot be reached without XDG_RUNTIME_DIR",
                    std::getenv("WAYLAND_DISPLAY")));
  }
  const bool startsUnseen = !needsDisplay && !SDL_WasInit(SDL_INIT_VIDEO);
  if (startsUnseen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event
  }
  // The next three keep the system's libraries from printing, or exiting, before our own line on what is missing.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_setenv("EGL_LOG_LEVEL", "fatal", SDL_FALSE);

  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (startsUnseen) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
  }
  if (!started && needsDisplay) ThrowNoDisplay(SDL_GetError());
  if (!started) throw Error(fmt::format("cannot open a display: {}", SDL_GetError()));
  if (needsDisplay && FellBackOnUnseenDriver()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ThrowNoDisplay("");
  }
}

GlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(const std::string& title, float aspect) : video(true) {
  Open(title, SizeForDisplay(aspect), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(handle(), kSmallestSide, kSmallestSide);
}

GlWindow::GlWindow() : video(false) { Open("", {1, 1}, SDL_WINDOW_HIDDEN); }

glm::ivec2 GlWindow::size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(handle(), &size.x, &size.y);
  return size;
}

glm::ivec2 GlWindow::pixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(handle(), &size.x, &size.y);
  return size;
}

void GlWindow::MakeCurrent() { SDL_GL_MakeCurrent(handle(), context.get()); }

void GlWindow::Open(const std::string& title, glm::ivec2 size, unsigned flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

  const auto require = [](auto* made) {
    if (!made) throw Error(fmt::format("cannot use OpenGL ES 3: {}", SDL_GetError()));
    return made;
  };
  window.reset(require(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        flags | SDL_WINDOW_OPENGL)),
               SDL_DestroyWindow);
  context.reset(require(SDL_GL_CreateContext(handle())), SDL_GL_DeleteContext);
}

Rect FitScreen(Vec2 screen, Vec2 window) {
  const Vec2 size = glm::max(glm::round(screen * std::min(window.x / screen.x, window.y / screen.y)), 1.0f);
  const Vec2 corner = glm::floor((window - size) / 2.0f);
  return {corner, corner + size};
}

}  // namespace engine
