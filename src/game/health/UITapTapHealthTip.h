#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

enum class E_HealthTipType { OverTime, Tip };

/// Tells a minor when playing is allowed; outside those hours its button ends the game.
class UITapTapHealthTip final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UITapTapHealthTip>& fields);

  void Open(E_HealthTipType type);
  void BtnSure();
  void Close();

 private:
  engine::Ref<engine::Text> txtDesc;
  engine::Ref<engine::Text> txtBtn;
  E_HealthTipType mType = E_HealthTipType::Tip;
};
