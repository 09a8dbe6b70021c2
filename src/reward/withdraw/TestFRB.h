#pragma once

#include "engine/scene/Behaviour.h"

/// A developer's panel whose buttons each send one request to the red-packet server.
class TestFRB final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<TestFRB>& fields);

  /// Shows or hides the panel.
  void btn() { testPanel->SetActive(!testPanel->activeSelf()); }

 private:
  void OnStart() override;
  void OnBtnClick(engine::SceneObject& target);

  engine::Ref<engine::SceneObject> testPanel;
};
