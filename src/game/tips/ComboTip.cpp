/*
 * Turns the size of a cleared group into a rank, and from that picks a sound, a picture and a
 * reward. A low rank advances the red-bag progress, while a high one marks the game's red bag as
 * gained, unless there has been one already. Show drives all of this and leaves the object active
 * until Hide.
 */
#include "game/tips/ComboTip.h"

#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/windows/UIManager.h"
#include "game/App.h"
#include "game/barriers/BarrierItemCtrl.h"
#include "game/effects/AmnCommon.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/themes/Theme.h"
#include "reward/controllers/RBCtrl.h"
#include "reward/economy/FRBManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/hub/RBManager.h"
#include "reward/offers/UIRBGameRedBag.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr int kSmallestCombo = 7;
constexpr int kSizesPerRank = 2;
constexpr int kRanks = 4;
constexpr int kFirstHighRank = 2;

constexpr int kFewestTags = 6;
constexpr int kMostTags = 8;
constexpr Vec3 kTagsOffset{0, -150, 0};
constexpr Vec3 kTagsSpread{300, 300, 0};
constexpr float kTagsTimeRate = 2;

// One of the four signs is enough, and sends even a high rank to the progress instead.
bool HasHadRedBagThisGame() {
  return App::UIManager()->IsWindowOpen<UIRBGameRedBag>() || App::BarrierItemCtrl().isBrokenRB ||
         FRBManager::I().isGainFRedBagCurGame || FRBManagerServer::I().IsRequestRedPacketReward();
}

void AdvanceRedBagProgress() {
  RBCtrl& rewards = *RBCtrl::I();
  // The progress grows by one, however many tags fly.
  rewards.setRbConstOpenInterval(rewards.rbConstOpenInterval() + 1);
  const NodeRecordCtrl& nodes = App::NodeRecordCtrl();
  App::AmnCommon().FlyTag(Random().Int(kFewestTags, kMostTags + 1),
                          nodes.trsUIGame->transform().position() + kTagsOffset,
                          rewards.trsOpenRBBtn->transform().position(), nodes.trsUIGame, kTagsSpread, *nodes.theme,
                          E_CoinType::Money, 1, kTagsTimeRate);
}

void Reward(int rank) {
  if (RBManager::I().IsWhite() || !(RBManager::I().isOpen || FRBManagerServer::I().isOpen)) return;
  // Ranks 0 and 1, which are groups of 7 to 10, take this way every time; higher ranks take it
  // once a red bag has been had.
  if (rank < kFirstHighRank || HasHadRedBagThisGame()) return AdvanceRedBagProgress();
  FRBManagerServer::I().rewardState = E_FRBServerState::None;
  // From here on HasHadRedBagThisGame holds, so the next high rank only advances the progress.
  FRBManager::I().isGainFRedBagCurGame = true;
}

}  // namespace

void ComboTip::Describe(Fields<ComboTip>& fields) {
  fields.Add("trsTip", &ComboTip::trsTip)
      .Add("atlas", &ComboTip::atlas)
      .Add("atlasNameTemplate", &ComboTip::atlasNameTemplate)
      .Add("maxNum", &ComboTip::maxNum);
}

void ComboTip::Show(int comboIndex) {
  if (comboIndex < kSmallestCombo) return;
  // Each rank spans two sizes: 7 and 8 give 0, 9 and 10 give 1, 11 and 12 give 2, and 13 or more
  // stays at 3.
  const int rank = std::min((comboIndex - kSmallestCombo) / kSizesPerRank, kRanks - 1);
  // The ranks map to the last four indices: with a maxNum of 12 they are 8 to 11. A maxNum below 4
  // would make the index of rank 0 negative.
  mIndex = maxNum - kRanks + rank;
  App::AudioManager().Play("combo_" + std::to_string(mIndex));
  RefreshFrame();
  object().Get<Animator>()->Play("comboAmn");
  object().SetActive(true);
  Reward(rank);
}

void ComboTip::RefreshFrame() {
  const Sprite* picture = atlas->GetSprite(ReplaceAll(atlasNameTemplate, "*", std::to_string(mIndex)));
  // Without a matching sprite the previous picture stays, and Show still goes on with the
  // animation and the reward.
  if (!picture) return;
  const Ref<Image> image = trsTip->Get<Image>();
  image->setSprite(picture);
  image->SetNativeSize();
}
