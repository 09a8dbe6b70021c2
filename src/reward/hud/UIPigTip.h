#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

/// The tip about the coins that wait for tomorrow. It comes and goes, showing their number and a word by turns.
class UIPigTip final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIPigTip>& fields);

  /// Reads the number again.
  void ADShow_RedBag();
  /// Shows the face whose turn it is.
  void RefreshShow();

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  engine::Ref<engine::SceneObject> goRoot;
  engine::Ref<engine::SceneObject> goMoneyRoot;
  engine::Ref<engine::SceneObject> goTipRoot;
  engine::Ref<engine::Text> txtMoney;
  int coin = 0;
  int index = 0;
  float showTime = 0;
  float hideTime = 0;
};
