#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class InputField;
}

/// The level test panel, which jumps to any level by its number.
class EditorTheme final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<EditorTheme>& fields);

  /// Starts the level of that number, counted from 0. A text that is no whole number starts nothing.
  void On_End_Edit_Click(const std::string& value);
  void OnBtnClick(engine::SceneObject& trsTarget);

 private:
  void OnStart() override;

  engine::Ref<engine::InputField> themeLv;
  int themeIndex = 0;
};
