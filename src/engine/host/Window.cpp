/*
 * Runs the game in a desktop window and starts the desktop's browser. Each turn of the loop hands
 * SDL's events to the input feed, runs one runtime frame, paints the scene view's list, swaps, and
 * sleeps if the frame was short. While the window object lives, Platform's requests go out through
 * SDL; its destructor disconnects them. Browser processes are never waited for: they are collected
 * at the start of later frames.
 */
#include "engine/host/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/host/Accelerometer.h"
#include "engine/host/GlWindow.h"
#include "engine/host/InputFeed.h"
#include "engine/host/Platform.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/SceneView.h"
#include "engine/render/gl/Painter.h"

namespace engine {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// Whether the system would find a program of that name to start, as a shell does.
bool IsOnPath(std::string_view program) {
  const char* variable = std::getenv("PATH");
  const std::string_view path = variable ? variable : "/bin:/usr/bin";
  // The bound includes the size itself, so that an empty last entry counts: "/bin:" is searched as
  // "/bin" and then as an empty folder, which means the current one.
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find(':', start), path.size());
    const std::string_view folder = path.substr(start, end - start);
    const std::filesystem::path file = std::filesystem::path(folder.empty() ? "." : folder) / program;
    std::error_code ignored;
    // Folders can carry the execute bit too, hence the test for a regular file. The error code
    // keeps an unreadable folder from throwing.
    if (std::filesystem::is_regular_file(file, ignored) && access(file.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

/// The xdg-open processes that have not ended yet. Each frame asks, without waiting, which of them have, so that a
/// browser that is slow to start holds up nothing, and one that failed is still told.
class BrowserStarts final : public Object {
 public:
  BrowserStarts() { Runtime::Current().Join(Phase::FrameStart, {this, &BrowserStarts::Reap}); }

  void Add(pid_t process, std::string url) { running.push_back({process, std::move(url)}); }

 private:
  struct Start {
    pid_t process;
    std::string url;
  };

  void Reap() {
    std::erase_if(running, [](const Start& start) {
      int status = 0;
      const pid_t ended = waitpid(start.process, &status, WNOHANG);
      if (ended == 0) return false;
      // Status 0 is dropped silently, while status 3 or a signal is logged. When waitpid itself
      // fails it returns -1 and status holds nothing, so that entry goes without a notice.
      if (ended == start.process && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        const std::string how = WIFEXITED(status) ? fmt::format("ended with status {}", WEXITSTATUS(status))
                                                  : fmt::format("was ended by signal {}", WTERMSIG(status));
        LogNotice(fmt::format("cannot open the page \"{}\": xdg-open {}", start.url, how));
      }
      return true;
    });
  }

  std::vector<Start> running;
};

Platform::Device DesktopDevice() {
  return {.setClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
          .openUrl = OpenInBrowser,
          .setKeepAwake = [](bool keepAwake) { keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }};
}

/// The main loop, with the window that it plays in.
class GameWindow {
 public:
  GameWindow(Runtime& runtime, const std::string& title) : runtime(runtime), window(title, Screen().aspect()) {
    // The swap interval applies to the current GL context, so this must follow the making of the
    // window. Text input is switched off here and follows the focus from then on.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    Single<Platform>().Connect(DesktopDevice());
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.handle()), &Single<Platform>().dpi, nullptr, nullptr);
    view.BuildEveryFrame();
  }
  ~GameWindow() { Single<Platform>().Connect({}); }

  void Run() {
    frameStart = Stopwatch::now();
    for (TakeEvents(); !runtime.isQuitting(); TakeEvents()) {
      PlayFrame();
      std::this_thread::sleep_until(frameStart + ShortestFrame());
    }
  }

 private:
  /// While the game is paused, this sleeps until it is not.
  void TakeEvents() {
    SDL_Event event;
    // The pause is asked about again before each event. An event that ends it turns the next call
    // from waiting into polling, which empties the queue and returns to the loop.
    while (!runtime.isQuitting() && (runtime.paused() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) {
      if (event.type == SDL_QUIT) runtime.Quit();
      if (event.type == SDL_WINDOWEVENT) {
        runtime.setPaused(SDL_GetWindowFlags(window.handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
      }
      FeedInput(event, window.size());
    }
  }

  void PlayFrame() {
    const Vec2 pixels = window.pixelSize();
    const Rect shown = FitScreen(Screen().size(), pixels);
    // A logical height of 1000 shown on 500 pixels gives a density of 0.5. It is set before
    // RunFrame so that the frame already works with the window's present size.
    view.pixelDensity = shown.height() / Screen().size().y;

    // Start to start, the time passed on covers the whole previous turn, with its swap and sleep.
    // The new start is also what Run measures its sleep from.
    const auto previousStart = std::exchange(frameStart, Stopwatch::now());
    runtime.RunFrame(Duration(frameStart - previousStart).count());
    FollowTextFocus();

    const glm::ivec2 corner = shown.min, size = shown.size();
    painter.Paint(view.list(), {corner.x, corner.y, size.x, size.y}, shown.size() == pixels);
    SDL_GL_SwapWindow(window.handle());
  }

  /// An input method may open only while a field is being edited.
  static void FollowTextFocus() {
    const bool wanted = Single<PointerRouter>().wantsText();
    if (wanted != static_cast<bool>(SDL_IsTextInputActive())) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
  }

  /// Where swapping waits for the display, that sets the pace; elsewhere this keeps the loop from spinning.
  Duration ShortestFrame() const {
    constexpr int kUsualRate = 60;
    constexpr double kSlack = 0.95;  // wakes in time for the display's next refresh
    // A positive target wins, then the display's own rate, then 60, as SDL reports a rate of 0
    // when it does not know. At 60 the result is 0.95 / 60, about 15.8 ms against a refresh of
    // 16.7 ms.
    int rate = Single<Platform>().targetFrameRate;
    if (SDL_DisplayMode mode;
        rate <= 0 && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.handle()), &mode) == 0) {
      rate = mode.refresh_rate;
    }
    return Duration(kSlack / (rate > 0 ? rate : kUsualRate));
  }

  Runtime& runtime;
  GlWindow window;
  Accelerometer accelerometer;
  Painter painter;
  SceneView& view = Single<SceneView>();
  Stopwatch::time_point frameStart;
};

}  // namespace

std::string OpenInBrowser(const std::string& url) {
  if (!IsOnPath("xdg-open")) return "no browser can be started, as xdg-open is not installed";
  std::string program = "xdg-open", address = url;
  char* const arguments[] = {program.data(), address.data(), nullptr};
  pid_t process = 0;
  // The call returns its error number instead of setting errno. Success means only that a process
  // was started; how it ended is learnt later, in Reap.
  if (const int error = posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments, environ); error != 0) {
    return fmt::format("xdg-open cannot be started: {}", std::strerror(error));
  }
  if (Runtime::Exists()) Single<BrowserStarts>().Add(process, url);
  return "";
}

void RunInWindow(Runtime& runtime, const std::function<void()>& onOpen, const std::string& title) {
  // As a local, the window disconnects Platform even when onOpen or the loop throws.
  GameWindow window{runtime, title};
  if (onOpen) onOpen();
  window.Run();
}

}  // namespace engine
