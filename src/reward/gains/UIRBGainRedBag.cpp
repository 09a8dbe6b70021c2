/*
 * Gathers payouts of the real and the server balance into one showing and sends their coins off
 * when it is taken. Open clears both sums, then one of the refresh methods adds the latest payout;
 * further refreshes add to the same sums while the dialog shows, and open it afresh when it does
 * not. Close flies coins for each sum above zero, and after the pop-out checks for the first
 * withdrawal and runs its callback.
 */
#include "reward/gains/UIRBGainRedBag.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/windows/UIManager.h"
#include "game/config/URLConfig.h"
#include "game/save/DataManager.h"
#include "reward/celebrations/CelebrationPopUp.h"
#include "reward/dialogs/AdButton.h"
#include "reward/economy/FRBManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/economy/Money.h"
#include "reward/effects/RBBhvParticle.h"
#include "reward/events/RBEventManager.h"
#include "reward/gains/CoinFlight.h"
#include "reward/hub/E_RBAudioType.h"
#include "reward/hub/RBManager.h"
#include "reward/hub/Sdk.h"
#include "reward/promotions/UIApkLoad.h"
#include "sdk_bridge/records/SdkText.h"
#include "widgets/labels/UIRollNumber.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr float kBurstDelay = 0.5f;
// Counted from the opening, not from the burst; Celebrate subtracts the burst's delay.
constexpr float kButtonsDelay = 1;
// Real coins start at 150 and server coins at -150, which keeps two simultaneous flights apart.
constexpr float kCoinLift = 150;
constexpr float kLeastYuanShown = 0.01f;
constexpr int kUnreachableCoins = 300'000'000;
constexpr int kFirstWithdrawCents = 3000;

}  // namespace

void UIRBGainRedBag::Describe(Fields<UIRBGainRedBag>& fields) {
  fields.Inherit<RewardDialog>()
      .Add("trsGain", &UIRBGainRedBag::trsGain, "the real part")
      .Add("txtGain", &UIRBGainRedBag::txtGain)
      .Add("goWithdrawTag", &UIRBGainRedBag::goWithdrawTag)
      .Add("videoTip", &UIRBGainRedBag::videoTip)
      .Add("txtVideoTip", &UIRBGainRedBag::txtVideoTip)
      .Add("trsFGain", &UIRBGainRedBag::trsFGain, "the server part")
      .Add("txtFGain", &UIRBGainRedBag::txtFGain)
      .Add("btnAd", &UIRBGainRedBag::btnAd)
      .Add("trsGoBottom", &UIRBGainRedBag::trsGoBottom)
      .Add("goPsRedBagBomb", &UIRBGainRedBag::goPsRedBagBomb)
      .Add("uiApkLoad", &UIRBGainRedBag::uiApkLoad)
      .Add("spRB", &UIRBGainRedBag::spRB)
      .Add("spFRB", &UIRBGainRedBag::spFRB);
}

void UIRBGainRedBag::OnCreate() {
  RewardDialog::OnCreate();
  AdButton::Wire(*btnAd, TargetClickedType::RedBag_GainDouble, {this, &UIRBGainRedBag::BtnAd});
  // Copied once at creation, so a later change of the hub's flag does not reach a dialog that
  // already exists.
  isOwnWithdrawItems = RBManager::I().isOwnWithdrawItems;
}

// Paired with OnDisable, so the dialog answers RefreshAd only while it is enabled.
void UIRBGainRedBag::OnEnable() {
  RBEventManager::Addlistener(RBEvents::RefreshAd, this, &UIRBGainRedBag::RefreshCardAdNativeAd);
}

void UIRBGainRedBag::OnDisable() {
  RBEventManager::Removelistener(RBEvents::RefreshAd, this, &UIRBGainRedBag::RefreshCardAdNativeAd);
}

void UIRBGainRedBag::Open(bool isTrue) {
  AudioManager::Instance().Play(E_RBAudioType::gainRBSucc);
  // Must come before the refresh below: both refresh methods call Open while isShowing() is false,
  // so the other order would recurse without end.
  OpenDialog();
  txtGain->ForceSetValue(0);
  txtFGain->ForceSetValue(0);
  // Each refresh shows only its own part, so whatever the previous showing left visible has to be
  // hidden first. BtnAd also reads which parts are active.
  for (SceneObject* part : {trsGain, trsFGain, videoTip}) part->SetActive(false);
  StartRoutine(Celebrate());

  coinGain = coinFGain = 0;
  if (isTrue) {
    RefreshTrueData();
  } else {
    RefreshFalseData();
  }
  RBCtrl::I()->ForceCardAd();
}

// The bottom buttons are hidden at 0 s, the burst plays at 0.5 s and the buttons return at 1 s.
Routine UIRBGainRedBag::Celebrate() {
  trsGoBottom->SetActive(false);
  co_await Seconds(kBurstDelay);
  goPsRedBagBomb->Get<RBBhvParticle>()->Play();
  co_await Seconds(kButtonsDelay - kBurstDelay);
  trsGoBottom->SetActive(true);
}

void UIRBGainRedBag::RefreshTrueData() {
  // A payout that arrives during the pop-out gets a showing of its own: the last one's coins have flown.
  if (!isShowing()) return Open(true);

  const bool isOn = RBManager::I().isOpen;
  Log(fmt::format("刷新真红包数值  {}", DaxNative::Ads::TrueOrFalse(isOn)));
  btnAd->SetActive(isShowDoubleAdReward());
  trsGain->SetActive(isOn);
  videoTip->SetActive(false);
  if (isOn) AddRealPayout();
  RefreshRecommendApk();
}

void UIRBGainRedBag::AddRealPayout() {
  // The sum is formed in 64 bits, so that two large int amounts cannot overflow before Saturate
  // narrows the result.
  const RBManager& hub = RBManager::I();
  if (hub.coinsChangeData) coinGain = Saturate(std::int64_t{coinGain} + hub.coinsChangeData->number);

  txtGain->formatTemplate = "{{0}}元";
  if (isOwnWithdrawItems) {
    txtGain->valueType = UIRollNumber::VALUE_TYPE::FIXED_2;
    // A gain too small for two decimals still shows as something: 0.004 yuan rolls to 0.01, while
    // a gain of zero stays at 0.
    txtGain->ScrollTo(coinGain > 0 ? std::max(static_cast<float>(coinGain) / kCoinsPerYuan, kLeastYuanShown) : 0);
  } else {
    txtGain->valueType = UIRollNumber::VALUE_TYPE::INTEGER;
    // The division comes before the cast and drops the part of a yuan: 250 cents show as 2.
    txtGain->ScrollTo(static_cast<float>(coinGain / kCentsPerYuan));
  }

  // A balance exactly equal to the item's amount is enough, but an item with no times left does
  // not count.
  const auto isAffordable = [&hub](const auto& item) { return item.remainTimes > 0 && item.totalCount <= hub.coins(); };
  goWithdrawTag->SetActive(std::ranges::any_of(hub.GetWithDrawListDataTrue(), isAffordable));
  txtVideoTip->setText(hub.rbVideoTips);
  videoTip->SetActive(!hub.rbVideoTips.empty());
}

void UIRBGainRedBag::RefreshFalseData() {
  if (!isShowing()) return Open(false);

  btnAd->SetActive(isShowDoubleAdReward());
  const FRBManagerServer& server = FRBManagerServer::I();
  // The payout is read only behind this test, so keep it ahead of the dereference. When it fails,
  // the server part keeps its state and the sum is unchanged.
  if (server.isOpen && server.IsGainRedPacketReward()) {
    coinFGain = Saturate(std::int64_t{coinFGain} + server.coinChangeData->number);
    trsFGain->SetActive(true);
    txtFGain->ScrollTo(FRBManager::SwitchCoinsToMoney(coinFGain));
  }
  RefreshRecommendApk();
}

// On a closed dialog the first call opens it and clears both sums, and the second then adds the
// server payout to that same showing. Both parts can thus appear together.
void UIRBGainRedBag::RefreshData() {
  RefreshTrueData();
  RefreshFalseData();
}

void UIRBGainRedBag::RefreshRecommendApk() {
  // Other builds do not query the app list at all, and an empty list hides the strip just as a
  // missing one does.
  auto apps = URLConfig::I().type == E_BuildType::Build27 ? RBManager::I().GetDLApkInfo() : std::nullopt;
  const bool hasApps = apps && !apps->data.empty();
  uiApkLoad->object().SetActive(hasApps);
  if (hasApps) uiApkLoad->Open(std::move(*apps));
}

void UIRBGainRedBag::RefreshCardAdNativeAd() { RBManager::I().ShowHbNativeAd(RBManager::kNativeAdMargin); }

bool UIRBGainRedBag::isShowDoubleAdReward() { return Sdk().GetContinueNum() > 0; }

// Asks for the kind of video that matches the visible parts: both give kHybrid, the real part
// alone kCoins, and the server part alone or neither kRedPacket.
void UIRBGainRedBag::BtnAd() {
  int kind = VideoKind::kRedPacket;
  if (trsGain->activeSelf()) kind = trsFGain->activeSelf() ? VideoKind::kHybrid : VideoKind::kCoins;
  RBManager::I().ShowRBVideo(RBEvents::RedBagGain_Double, kind, true, DotRBType::RedBagGain_Double);
}

void UIRBGainRedBag::OnBtnClick(SceneObject& trsTarget) {
  PlayClick();
  if (trsTarget.name() != "btnGain") return;
  Close([] { DaxEvents::GlobalEvent::Dispatcher(DaxEvents::GlobalEvents::Close_RBReward); });
}

void UIRBGainRedBag::Close(Callback<> callback) {
  if (!isShowing()) return;
  CloseDialog({this, [this, callback] {
                 CheckFirstWithdrawState();
                 // A payout may have reopened the dialog during its pop-out; the object must then
                 // stay active instead of being switched off under the new showing.
                 object().SetActive(isShowing());
                 callback();
               }});
  // Runs without waiting for the pop-out, unlike the callback above.
  FlyCoins();
}

void UIRBGainRedBag::FlyCoins() {
  if (RBManager::I().isOpen && coinGain > 0) FlyCoinsToBalance(*this, kCoinLift, spRB, E_FlyItemTag::RB);

  FRBManagerServer& server = FRBManagerServer::I();
  if (server.isOpen && coinFGain > 0) {
    FlyCoinsToBalance(*this, -kCoinLift, spFRB, E_FlyItemTag::FRB);
    // Dropped once its coins have been sent off; coinFGain holds its own copy of the amount until
    // the next Open.
    server.ClearCoinChangeData();
  }
}

void UIRBGainRedBag::CheckFirstWithdrawState() {
  DataManager& save = DataManager::Instance();
  if (save.firstWithdraw() == 1 || RBManager::I().coins() < FirstWithdrawThreshold()) return;
  // Saved before the window opens, so later calls return early and the tip is not repeated for
  // this save.
  save.setFirstWithdraw(1);
  UIManager::Instance()->OpenWindow<UIRBFirstWithdrawTip>()->Open();
}

// Takes the first ready item in list order, not the cheapest: with a spent item of 100, then ready
// ones of 500 and 300, the threshold is 500. Without own items the balance counts cents, and the
// fixed 3000 applies.
int UIRBGainRedBag::FirstWithdrawThreshold() const {
  if (!isOwnWithdrawItems) return kFirstWithdrawCents;
  for (const auto& item : RBManager::I().GetWithDrawListDataTrue()) {
    if (item.remainTimes > 0 && item.status == kItemReady) return item.totalCount;
  }
  // With no item ready, the threshold is set so high that an ordinary balance does not set off the
  // tip.
  return kUnreachableCoins;
}
