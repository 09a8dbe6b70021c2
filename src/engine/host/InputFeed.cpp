/*
 * Translates SDL's events into calls on the Input service. Mouse positions pass through ToLogical,
 * which undoes the scaling and centring of FitScreen, so the game sees logical pixels whatever the
 * window's size. Most input is queued, but a sensor reading simply overwrites the last
 * acceleration.
 */
#include "engine/host/InputFeed.h"

#include <SDL.h>

#include "engine/core/Runtime.h"
#include "engine/host/GlWindow.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape}};

/// The logical position of the middle of a window's pixel.
Vec2 ToLogical(int x, int y, Vec2 windowSize) {
  const Rect shown = FitScreen(Screen().size(), windowSize);
  const Vec2 fromTopLeft = Vec2(x, y) + 0.5f;
  // SDL counts y downwards and the logical screen upwards, hence the flip. With a 1080 by 1920
  // screen in a 540 by 960 window, pixel (0, 0) has its middle at (0.5, 0.5), flips to (0.5,
  // 959.5) and becomes (1, 1919). Over the bars the result lies outside the screen.
  return (Vec2(fromTopLeft.x, windowSize.y - fromTopLeft.y) - shown.min) / shown.size() * Screen().size();
}

void FeedButton(Input& input, const SDL_MouseButtonEvent& event, Vec2 windowSize) {
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_MIDDLE) return;
  const auto button = event.button == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Middle;
  const Vec2 position = ToLogical(event.x, event.y, windowSize);
  // A release counts anywhere, so a press that began in the picture also ends when the pointer has
  // left it.
  if (event.state == SDL_RELEASED) {
    input.QueueUp(position, button);
  } else if (Screen().safeArea().Contains(position)) {  // the bars beside the picture hide whatever lies under them
    input.QueueDown(position, button);
  }
}

void FeedKey(Input& input, const SDL_Keysym& pressed) {
  if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) {
    // SDL allocates this text, and it has to go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) input.QueueText(text.get());
  }
  for (const auto& [code, key] : kKeys) {
    if (code == pressed.sym) input.QueueKey(key);
  }
}

/// The accelerometer is the only sensor opened. SDL reports the force that holds the device up; the game wants the
/// pull.
Vec3 ToGravities(const SDL_SensorEvent& reading) {
  // Flat on its back, a device reads about +9.81 on z, which becomes -1.
  return Vec3(reading.data[0], reading.data[1], reading.data[2]) / -SDL_STANDARD_GRAVITY;
}

}  // namespace

// `windowSize` must be in the units of the mouse events, as GlWindow::size gives it, and not in
// real pixels.
void FeedInput(const SDL_Event& event, Vec2 windowSize) {
  Input& input = Single<Input>();
  switch (event.type) {
    case SDL_MOUSEMOTION: return input.QueueMove(ToLogical(event.motion.x, event.motion.y, windowSize));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return FeedButton(input, event.button, windowSize);
    case SDL_MOUSEWHEEL: return input.QueueWheel(event.wheel.preciseY);
    case SDL_TEXTINPUT: return input.QueueText(event.text.text);
    case SDL_KEYDOWN: return FeedKey(input, event.key.keysym);
    case SDL_SENSORUPDATE: input.acceleration = ToGravities(event.sensor); return;
  }
}

}  // namespace engine
