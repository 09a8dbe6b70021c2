#pragma once

#include <functional>
#include <string>

#include "engine/input/Input.h"

namespace engine {

class SceneObject;

/// A finger for tests and tools. It goes through the same queue and hit testing as a mouse, and runs one frame after
/// each thing it does.
class ScriptedPointer {
 public:
  /// With frames of 1/60 s on the current runtime.
  ScriptedPointer();
  explicit ScriptedPointer(std::function<void()> runFrame) : runFrame(std::move(runFrame)) {}

  /// The middle of the object's rectangle on the screen.
  static Vec2 CenterOf(const SceneObject& object);
  /// Whether a tap on the object would be answered by it, and not by something that covers it.
  static bool Reaches(const SceneObject& object);

  void Down(Vec2 position) const;
  void Move(Vec2 position) const;
  void Up(Vec2 position) const;
  void Tap(Vec2 position) const;
  void Tap(const SceneObject& object) const { Tap(CenterOf(object)); }
  /// Presses, moves in even steps over that many frames, and lets go while still moving.
  void Drag(Vec2 from, Vec2 to, int frames = 10) const;
  /// Turns the wheel; positive notches scroll towards the top.
  void Scroll(Vec2 position, float notches) const;

  void Press(Key key) const;
  /// Types into the focused field, and goes on editing.
  void Type(std::string text) const;
  /// Types into the focused field and ends the edit.
  void Enter(std::string text) const;

 private:
  std::function<void()> runFrame;
};

}  // namespace engine
