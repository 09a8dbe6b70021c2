/*
 * Collects input as it happens and applies it once a frame, in the order of arrival. Update clears
 * what holds for one frame only, lets the router begin its frame, then plays the queue: each event
 * first changes the state kept here and then goes on to the router, so handlers that ask Input see
 * the new state.
 */
#include "engine/input/Input.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/input/PointerRouter.h"

namespace engine {
namespace {

constexpr float kAxisPerNotch = 0.1f;

}  // namespace

Input::Input() { Runtime::Current().Join(Phase::Input, {this, &Input::Update}); }

void Input::QueueMove(Vec2 to) {
  // A mouse reports far more often than frames pass, and each move costs a hit test.
  if (!queue.empty() && queue.back().kind == Kind::Move) queue.pop_back();
  queue.push_back({.kind = Kind::Move, .position = to});
}

void Input::QueueDown(Vec2 at, PointerButton button) {
  // The move comes first because the router presses whatever its last move hit.
  QueueMove(at);
  queue.push_back({.kind = Kind::Down, .button = button});
}

void Input::QueueUp(Vec2 at, PointerButton button) {
  QueueMove(at);
  queue.push_back({.kind = Kind::Up, .button = button});
}

void Input::QueueWheel(float notches) { queue.push_back({.kind = Kind::Wheel, .notches = notches}); }

void Input::QueueText(std::string text) { queue.push_back({.kind = Kind::Text, .text = std::move(text)}); }

void Input::QueueKey(Key key) { queue.push_back({.kind = Kind::Key, .key = key}); }

void Input::Update() {
  for (ButtonState& button : buttons) button.wentDown = button.wentUp = false;
  mWheelAxis = 0;
  Single<PointerRouter>().BeginFrame();
  if (queue.empty()) return;
  // The queue is emptied before anything is applied, so input that a handler queues waits for the
  // next frame and does not disturb this loop.
  for (const Queued& event : std::exchange(queue, {})) Apply(event);
}

void Input::Apply(const Queued& event) {
  PointerRouter& router = Single<PointerRouter>();
  switch (event.kind) {
    case Kind::Move: position = event.position; return router.Move(position);
    case Kind::Down:
    case Kind::Up: return ApplyButton(event);
    // Turns add up within a frame: 2 notches and then 1 make an axis of 0.3, while the router gets
    // two scrolls.
    case Kind::Wheel: mWheelAxis += event.notches * kAxisPerNotch; return router.Scroll(event.notches);
    case Kind::Text: return router.Type(event.text);
    case Kind::Key: return router.PressKey(event.key);
  }
}

// A release of a button that is not held is ignored. The middle button changes only the state
// here; the router hears of the primary one alone.
void Input::ApplyButton(const Queued& event) {
  ButtonState& button = buttons[static_cast<std::size_t>(event.button)];
  const bool isPrimary = event.button == PointerButton::Primary;
  if (event.kind == Kind::Down) {
    button.isHeld = button.wentDown = true;
    button.pressPosition = position;
    if (isPrimary) Single<PointerRouter>().Press();
  } else if (button.isHeld) {
    button.isHeld = false;
    button.wentUp = true;
    if (isPrimary) Single<PointerRouter>().Release();
  }
}

}  // namespace engine
