#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

/// Makes buttons of the children that its object comes up with, and tells which was pressed, by name or by index.
class UIButtonGroup final : public engine::Component {
 public:
  enum class Mode { Name, Index };
  using ButtonEvent = engine::Event<std::string>;
  using ButtonIndexEvent = engine::Event<int>;

  static void Describe(engine::Fields<UIButtonGroup>& fields);

  void OnButtonClick(engine::SceneObject& obj);

  Mode mode = Mode::Index;
  ButtonEvent OnButtonDown;
  ButtonIndexEvent OnButtonDownIndex;
  int lastSelectIndex = 0;
  engine::Ref<engine::SceneObject> lastSelectGameobject;

 private:
  void OnCreate() override;
};
