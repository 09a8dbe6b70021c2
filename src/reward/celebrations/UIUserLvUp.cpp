/*
 * Shows the level left behind and the next one, each with the badge of its tier, and adds two
 * sounds and a particle effect.
 */
#include "reward/celebrations/UIUserLvUp.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/sound/AudioManager.h"
#include "reward/hub/E_RBAudioType.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr int kLevelsPerTier = 5;
constexpr int kTopTier = 7;

}  // namespace

void UIUserLvUp::Describe(Fields<UIUserLvUp>& fields) {
  fields.Inherit<RewardDialog>()
      .Add("atlas", &UIUserLvUp::atlas, "the badges of the tiers, named 1 to 7")
      .Add("lvPre", &UIUserLvUp::lvPre)
      .Add("lvCur", &UIUserLvUp::lvCur)
      .Add("imgPre", &UIUserLvUp::imgPre)
      .Add("imgCur", &UIUserLvUp::imgCur)
      .Add("uiP", &UIUserLvUp::uiP);
}

void UIUserLvUp::Open(int lv) {
  // A negative level could give a tier below 1, such as -5 / 5 + 1 = 0, for which the atlas has no
  // badge.
  lv = std::max(lv, 0);
  ShowLevel(lv, *lvPre, *imgPre);
  ShowLevel(lv + 1, *lvCur, *imgCur);
  OpenDialog();
  AudioManager::Instance().Play(E_RBAudioType::LvUp);
  AudioManager::Instance().Play(E_RBAudioType::lvUpTip);
  uiP->Restart();
}

void UIUserLvUp::ShowLevel(int lv, Text& label, Image& badge) const {
  label.setText(fmt::format("LV.{}", lv));
  // Five levels share a badge: levels 0 to 4 use 1, level 5 moves to 2, and from level 30 on the
  // badge stays at 7. So the two badges in the window differ only on a step such as 4 to 5, up to
  // 29 to 30.
  badge.setSprite(atlas->GetSprite(std::to_string(std::min(lv / kLevelsPerTier + 1, kTopTier))));
}

void UIUserLvUp::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() == "btnClose") Close();
}
