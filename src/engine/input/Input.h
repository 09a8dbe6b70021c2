#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

enum class PointerButton { Primary, Middle };

/// The keys that edit a text.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// The pointer, the keyboard and the accelerometer: `Single<Input>()`. A window or a script queues what happens; the
/// next frame applies it, in order, and passes it on to the PointerRouter. Positions are logical pixels from the
/// bottom left.
class Input final : public Object {
 public:
  Input();

  void QueueMove(Vec2 position);
  void QueueDown(Vec2 position, PointerButton button = PointerButton::Primary);
  void QueueUp(Vec2 position, PointerButton button = PointerButton::Primary);
  /// Positive notches turn the wheel away from the player.
  void QueueWheel(float notches);
  /// Typed or pasted UTF-8.
  void QueueText(std::string text);
  void QueueKey(Key key);

  Vec2 pointerPosition() const { return position; }
  bool IsHeld(PointerButton button = PointerButton::Primary) const { return StateOf(button).isHeld; }
  /// In this frame. After a press and a release within one frame, both hold.
  bool WentDown(PointerButton button = PointerButton::Primary) const { return StateOf(button).wentDown; }
  bool WentUp(PointerButton button = PointerButton::Primary) const { return StateOf(button).wentUp; }
  /// Where the button last went down.
  Vec2 PressPosition(PointerButton button = PointerButton::Primary) const { return StateOf(button).pressPosition; }
  /// This frame's turn of the wheel, 0.1 to a notch.
  float wheelAxis() const { return mWheelAxis; }

  /// The accelerometer's reading, in g.
  Vec3 acceleration{0};

 private:
  enum class Kind { Move, Down, Up, Wheel, Text, Key };

  struct Queued {
    Kind kind = Kind::Move;
    Vec2 position{0};
    PointerButton button = PointerButton::Primary;
    float notches = 0;
    std::string text{};
    Key key = Key::Enter;
  };

  struct ButtonState {
    bool isHeld = false;
    bool wentDown = false;
    bool wentUp = false;
    Vec2 pressPosition{0};
  };

  const ButtonState& StateOf(PointerButton button) const { return buttons[static_cast<std::size_t>(button)]; }
  void Update();
  void Apply(const Queued& event);
  void ApplyButton(const Queued& event);

  std::vector<Queued> queue;
  std::array<ButtonState, 2> buttons;
  Vec2 position{0};
  float mWheelAxis = 0;
};

}  // namespace engine
