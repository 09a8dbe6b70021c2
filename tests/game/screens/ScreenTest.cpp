/*
 * Finds scene objects by path and turns them into taps, typed text and readings for the screen
 * tests. Pressing and reading go through the same search, so both work on active objects alone and
 * throw when the path leads nowhere.
 */
#include "ScreenTest.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/java/Java.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Goes depth first and returns the first match. An inactive object is skipped with all that lies
// below it.
SceneObject* Search(const std::vector<SceneObject*>& objects, std::string_view name) {
  for (SceneObject* object : objects) {
    if (!object->activeSelf()) continue;
    if (object->name() == name) return object;
    if (SceneObject* below = Search(object->children(), name)) return below;
  }
  return nullptr;
}

}  // namespace

void ScreenTest::Relaunch(std::string_view settings) {
  UseSettings(settings);
  Restart();
}

SceneObject* ScreenTest::Seen(std::string_view path) {
  SceneObject* found = nullptr;
  for (const std::string_view name : SplitTrimmed(path, '/')) {
    // Each part of the path may lie at any depth below the one before. The search does not go
    // back: if the first match lacks the next part, the result is null even when a later namesake
    // has it.
    found = Search(found ? found->children() : Single<World>().roots(), name);
    if (!found) break;
  }
  return found;
}

void ScreenTest::Press(std::string_view path) {
  const SceneObject* control = Seen(path);
  if (!control || !ScriptedPointer::Reaches(*control)) throw Error("the pointer cannot reach " + Quoted(path));
  pointer.Tap(*control);
}

void ScreenTest::PressAndWait(std::string_view path) {
  Press(path);
  Wait(kPopTime);
}

void ScreenTest::Enter(std::string_view field, std::string text) {
  Press(field);
  pointer.Enter(std::move(text));
}

std::string ScreenTest::TextOf(std::string_view path) {
  const SceneObject* label = Seen(path);
  if (!label) throw Error(Quoted(path) + " is not shown");
  return label->GetInChildren<Text>()->text();
}

std::vector<std::string> ScreenTest::TextsOnScreen() {
  std::vector<std::string> texts;
  for (const Text* text : Single<World>().FindComponents<Text>()) texts.push_back(text->text());
  return texts;
}

std::vector<Json> ScreenTest::TakeCalls(std::string_view method) {
  std::vector<Json> calls;
  // Take empties the record, so calls to other methods are lost as well.
  for (const JavaCall& call : Single<Java>().calls().Take()) {
    if (call.method == method) calls.push_back(call.ToJson()["args"]);
  }
  return calls;
}
