/*
 * Plays the pointer and keyboard from a script, through the same queue that a window fills. Each
 * step queues its input and runs a frame, so its handlers have been called by the time it returns.
 */
#include "engine/input/ScriptedPointer.h"

#include "engine/core/Runtime.h"
#include "engine/input/PointerRouter.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr double kFrameSeconds = 1 / 60.0;

}  // namespace

ScriptedPointer::ScriptedPointer() : ScriptedPointer([] { Runtime::Current().RunFrame(kFrameSeconds); }) {}

Vec2 ScriptedPointer::CenterOf(const SceneObject& object) {
  return LocalToScreenPoint(object, object.transform().rect().center());
}

bool ScriptedPointer::Reaches(const SceneObject& object) {
  // Holds only for the press target itself, so it is false when something covers the centre or a
  // child or parent would answer instead.
  return PointerRouter::PressTargetAt(CenterOf(object)) == &object;
}

void ScriptedPointer::Down(Vec2 position) const {
  Single<Input>().QueueDown(position);
  runFrame();
}

void ScriptedPointer::Move(Vec2 position) const {
  Single<Input>().QueueMove(position);
  runFrame();
}

void ScriptedPointer::Up(Vec2 position) const {
  Single<Input>().QueueUp(position);
  runFrame();
}

void ScriptedPointer::Tap(Vec2 position) const {
  Down(position);
  Up(position);
}

void ScriptedPointer::Drag(Vec2 from, Vec2 to, int frames) const {
  Down(from);
  for (int frame = 1; frame <= frames; ++frame) {
    // From 0 to 100 in 4 frames, the moves go to 25, 50, 75 and 100. With 0 frames there are none,
    // and Up makes the whole move.
    Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  Up(to);
}

void ScriptedPointer::Scroll(Vec2 position, float notches) const {
  Single<Input>().QueueMove(position);
  Single<Input>().QueueWheel(notches);
  runFrame();
}

void ScriptedPointer::Press(Key key) const {
  Single<Input>().QueueKey(key);
  runFrame();
}

void ScriptedPointer::Type(std::string text) const {
  Single<Input>().QueueText(std::move(text));
  runFrame();
}

void ScriptedPointer::Enter(std::string text) const {
  // Queued ahead of the key and applied in the same frame, so the text arrives before Enter.
  Single<Input>().QueueText(std::move(text));
  Press(Key::Enter);
}

}  // namespace engine
