#pragma once

#include "app_support/GameTest.h"
#include "engine/assets/Resources.h"
#include "engine/storage/Preferences.h"
#include "reward/promotions/PBActivityAnim.h"

/// A player of the promotion build at an empty board, who has seen the 1000-yuan sequence before.
class PromotionTest : public GameTest {
 protected:
  PromotionTest() : GameTest(R"({"build": {"type": "Build27"}})") {}

  void Start() {
    engine::Prefs().SetBool(PBActivityAnim::kShownKey, true);
    StartBoard();
  }

  /// Brings a template up among the windows.
  static engine::SceneObject& Place(std::string_view path) {
    return engine::LoadTemplate(path)->Clone(&UIManager::Instance()->object());
  }
};
