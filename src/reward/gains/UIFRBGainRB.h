#pragma once

#include "reward/dialogs/RewardDialog.h"

namespace engine {
class Text;
struct Sprite;
}  // namespace engine

/// Announces a gain of the server balance, flies its coins and closes itself.
class UIFRBGainRB final : public RewardDialog {
 public:
  static void Describe(engine::Fields<UIFRBGainRB>& fields);

  void Open(int coins, bool isFullScreenAd_passLv);

 private:
  engine::Routine CloseLater();

  engine::Ref<engine::Text> txtValue;
  const engine::Sprite* spRB = nullptr;
};
