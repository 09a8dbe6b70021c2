// Preloaded into a program, this stops it when its first frame has been drawn, for the parent to see. So the game is
// timed as it ships, and by the same means as the bare window.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>

#include <csignal>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
  glFinish();
  std::raise(SIGSTOP);
}
