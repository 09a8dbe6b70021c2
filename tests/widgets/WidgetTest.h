#pragma once

#include <fmt/format.h>

#include "engine/input/ScriptedPointer.h"
#include "engine/ui/Canvas.h"
#include "foundation/FoundationTypes.h"
#include "support/EngineTest.h"
#include "widgets/WidgetTypes.h"

MATCHER_P(IsAt, expected, fmt::format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
  *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
  return glm::distance(arg, expected) < 0.01f;
}

/// A runtime that knows the widgets, with a canvas to put them on.
class WidgetTest : public EngineTest {
 protected:
  void Register(engine::TypeRegistry& types) override {
    RegisterFoundationTypes(types);
    RegisterWidgetTypes(types);
  }

  engine::SceneObject& canvas() {
    if (!mCanvas) mCanvas = Build(R"(<object name="canvas"><Canvas/></object>)");
    return *mCanvas;
  }
  /// Brings up an object with this inside on the canvas, and gives its T.
  template <class T>
  T& Place(std::string_view inside, std::string_view attributes = "") {
    return *Build(fmt::format("<object {}>{}</object>", attributes, inside), &canvas()).Get<T>();
  }
  /// Counts the times that an event is raised.
  static engine::Callback<> Counting(int& count) {
    return {engine::kNoOwner, [&count] { ++count; }};
  }
  /// Lists the values that an event is raised with.
  template <class T>
  static engine::Callback<T> Noting(std::vector<T>& values) {
    return {engine::kNoOwner, [&values](T value) { values.push_back(value); }};
  }
  /// A 1 for each child of the widget's object that is active, and a 0 for each other.
  static std::string Shown(const engine::Component& widget) {
    std::string flags;
    for (const engine::SceneObject* child : widget.object().children()) flags += child->activeSelf() ? '1' : '0';
    return flags;
  }

  const engine::ScriptedPointer finger;

 private:
  engine::Ref<engine::SceneObject> mCanvas;
};
