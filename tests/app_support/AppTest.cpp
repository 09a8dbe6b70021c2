/*
 * Lets a test act on the running scene by object names and read back what came of it. Seen turns a
 * path into an active object; Press and TextOf build on it and throw when it finds nothing, so a
 * wrong path ends the test at once.
 */
#include "app_support/AppTest.h"

#include "app/Launch.h"
#include "app/Options.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/java/Java.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Goes depth first, parent before children. An inactive object hides everything below it.
SceneObject* Search(const std::vector<SceneObject*>& objects, std::string_view name) {
  for (SceneObject* object : objects) {
    if (!object->activeSelf()) continue;
    if (object->name() == name) return object;
    if (SceneObject* below = Search(object->children(), name)) return below;
  }
  return nullptr;
}

}  // namespace

void AppTest::Register(TypeRegistry& /*types*/) { app::Install(); }

void AppTest::UseSettings(std::string_view overlay) { config.settings = app::SettingsWith(overlay); }

void AppTest::Launch(std::string_view scene) { Single<Scenes>().Launch(scene); }

SceneObject* AppTest::Seen(std::string_view path) {
  SceneObject* found = nullptr;
  for (const std::string_view name : SplitTrimmed(path, '/')) {
    // For "a/b", a is sought from the roots and b below it. The first a found is final: if it
    // holds no b, a later a is not tried.
    found = Search(found ? found->children() : Single<World>().roots(), name);
    if (!found) break;
  }
  return found;
}

void AppTest::Press(std::string_view path) {
  const SceneObject* control = Seen(path);
  if (!control || !ScriptedPointer::Reaches(*control)) throw Error("the pointer cannot reach " + Quoted(path));
  pointer.Tap(*control);
}

void AppTest::PressAndWait(std::string_view path) {
  Press(path);
  Wait(kPopTime);
}

void AppTest::Enter(std::string_view field, std::string text) {
  Press(field);
  pointer.Enter(std::move(text));
}

std::string AppTest::TextOf(std::string_view path) {
  const SceneObject* label = Seen(path);
  if (!label) throw Error(Quoted(path) + " is not shown");
  return label->GetInChildren<Text>()->text();
}

std::vector<std::string> AppTest::TextsOnScreen() {
  std::vector<std::string> texts;
  for (const Text* text : Single<World>().FindComponents<Text>()) texts.push_back(text->text());
  return texts;
}

std::vector<Json> AppTest::TakeCalls(std::string_view method) {
  std::vector<Json> calls;
  // Take hands over the calls of every method, and the others are dropped here, so asking for a
  // second method afterwards finds only newer calls.
  for (const JavaCall& call : Single<Java>().calls().Take()) {
    if (call.method == method) calls.push_back(call.ToJson()["args"]);
  }
  return calls;
}
