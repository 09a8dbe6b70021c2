/*
 * Opens single windows by the name of their type, filled with sample data, so that nobody has to
 * play up to the point where they appear. Samples builds a table that pairs each name with a
 * function; WindowTypes lists the names, and ShowWindow finds an entry and runs its function.
 * Building the table opens nothing, because the arguments are only stored until then. The entries
 * differ in who supplies the window: the game's manager, the content shell's host or the ad
 * manager.
 */
#include "harness/Windows.h"

#include <functional>

#include "content_shell/host/EpGameManager.h"
#include "content_shell/quiz/UIDati.h"
#include "content_shell/windows/FullText.h"
#include "content_shell/windows/UIRecommend.h"
#include "content_shell/windows/UIShowDetails.h"
#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "foundation/windows/UIManager.h"
#include "game/developer/UIDoor.h"
#include "game/health/UITapTapHealthTip.h"
#include "game/map/Map.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/windows/UIPassLvAmn.h"
#include "game/windows/UIPassLvPopUp.h"
#include "game/windows/UIPropGainPopUp.h"
#include "game/windows/UITaskTipPopUp.h"
#include "game/windows/UIUserSetting.h"
#include "reward/celebrations/CelebrationPopUp.h"
#include "reward/celebrations/UIFRBContinuePlay.h"
#include "reward/celebrations/UIFRBLuckTip.h"
#include "reward/celebrations/UIRBSavingPot.h"
#include "reward/celebrations/UIUserLvUp.h"
#include "reward/extras/UIFRBExtraGainRB.h"
#include "reward/extras/UIFRBTurntable.h"
#include "reward/extras/UIFRBWithdrawNotice.h"
#include "reward/gains/UIFRBGainRB.h"
#include "reward/gains/UIFRBSupriceGain.h"
#include "reward/gains/UIRBGainRedBag.h"
#include "reward/hub/RBAdType.h"
#include "reward/login/LoginAlerts.h"
#include "reward/offers/UIFRBIntelligentForecast.h"
#include "reward/offers/UIFRBPassLv.h"
#include "reward/offers/UIFRBPassLvAd.h"
#include "reward/offers/UIRBGameRedBag.h"
#include "reward/offers/UIRBPassLvRedBag.h"
#include "reward/promotions/ChooseAdPlatform.h"
#include "reward/promotions/PBActivityAnim.h"
#include "reward/promotions/UIRBDownloadReward.h"
#include "reward/promotions/UIRBGameRecommended.h"
#include "reward/share/UIRBShare.h"
#include "reward/sign_in/UICalendarRequest.h"
#include "reward/sign_in/UISignFRBServer.h"
#include "reward/withdraw/UIFRBWithdrawTip.h"
#include "reward/withdraw/UIRBWithdrawCash.h"
#include "reward/withdraw/UIRBWithdrawCashRecord.h"
#include "reward/withdraw/UIRBWithdrawCashSuccAlert.h"
#include "reward/withdraw/UIRBWithdrawCashTip.h"
#include "reward/withdraw/UIWithdrawCashRoot.h"
#include "sdk_bridge/plain_ads/BaseAdManager.h"
#include "sdk_bridge/red_packet/windows/UIDailyBoard.h"
#include "sdk_bridge/red_packet/windows/UIGetMoney.h"
#include "sdk_bridge/red_packet/windows/UIGetRedpacket.h"
#include "sdk_bridge/red_packet/windows/UIQuestBoard.h"
#include "sdk_bridge/red_packet/windows/UIWithdraw.h"

using namespace engine;
using namespace DaxNative::RedPacket;

namespace harness {
namespace {

// One entry of the table: the name to ask for and the way to open it.
struct Sample {
  std::string type;
  // Opens the window and gives the object it sits on. The entries made by the two templates below
  // throw an Error if the window has no template.
  std::function<SceneObject&()> open;
  // Such a window can do without the game scene if a shell host is already there.
  bool isOfShell = false;
};

/// A window that is opened with `Open(arguments...)`; the red-packet module's, with `Init`.
template <class Window, class... Arguments>
Sample Opened(Arguments... arguments) {
  // The arguments are captured by value, since the function runs after this call has returned and
  // its parameters are gone. Texts are held as pointers only, which is enough for literals, as
  // they last as long as the program. Opened<UIUserLvUp>(4), for one, keeps the 4 and passes it to
  // Open each time the entry is run.
  const auto open = [=]() -> SceneObject& {
    Window* window = UIManager::Instance()->OpenWindow<Window>();
    if (!window) throw Error(TypeOf<Window>().name + " has no template");
    // Only the branch that applies is compiled, so a window needs just the one of the two methods
    // that its family has.
    if constexpr (std::derived_from<Window, RedpacketWindow>) {
      window->Init(arguments...);
    } else {
      window->Open(arguments...);
    }
    return window->object();
  };
  return {TypeOf<Window>().name, open};
}

/// A window of the content shell, which is opened with `Init(arguments...)`. The game scene is lent a host for it.
template <class Window, class... Arguments>
Sample OfShell(Arguments... arguments) {
  // Captures by value for the same reason as in Opened.
  const auto open = [=]() -> SceneObject& {
    // A host that exists is used again, so opening a second shell window adds no other. The next
    // line asks for the instance anew and relies on the clone having registered itself by then.
    if (!Empty::EpGameManager::Instance()) LoadTemplate("shell/Host")->Clone(&UIManager::Instance()->object());
    Window* window = Empty::EpGameManager::Instance()->OpenWindow<Window>();
    if (!window) throw Error(TypeOf<Window>().name + " has no template");
    window->Init(arguments...);
    return window->object();
  };
  return {TypeOf<Window>().name, open, true};
}

// Stands in the table as a plain function, because the ad is shown by its manager and not opened
// as a window type.
SceneObject& ShowPlaceholderAd() {
  auto& ads = DaxNative::Ads::BaseAdManager::Instance();
  ads.ShowFullscreenAd();
  // Relies on the ad being the manager's first child once it is shown.
  return *Ref(ads.object().Child(0));
}

// Built anew for each call, which costs little, as it only stores names, arguments and functions.
// The names must differ, because ShowWindow takes the first that matches; their order is the one
// WindowTypes gives.
std::vector<Sample> Samples() {
  return {
      Opened<UITaskTipPopUp>(nullptr),
      Opened<UIPropGainPopUp>(E_PropType::Rainbow, 3),
      Opened<UIPassLvAmn>(),
      Opened<UIPassLvPopUp>(),
      Opened<Map>(),
      Opened<UIUserSetting>(),
      Opened<UIDoor>(),
      Opened<UITapTapHealthTip>(E_HealthTipType::Tip),

      Opened<UIRBWithdrawCash>(false),
      Opened<UIWithdrawRateRule>(),
      Opened<UIRBWithdrawCashTip>(DaxNative::Ads::WithDrawJsonMissionData{.totalCount = 3000}),
      Opened<UIRBWithdrawCashSuccAlert>(100),
      Opened<UIRBWithdrawCashRecord>(),
      Opened<UIFRBWithdrawTip>(),
      Opened<UIFRBWithdrawNotice>(),
      Opened<UIFRBTurntable>(),
      Opened<UIFRBExtraGainRB>(),

      Opened<UIRBPassLvRedBag>(UIRBPassLvRedBag::E_RBPopUpType::PassLv, true),
      Opened<UIRBGameRedBag>(),
      Opened<UIFRBIntelligentForecast>(RBSDKWrapper::RBAdType::FullScreenVideo_Other),
      Opened<UIFRBPassLv>(),
      Opened<UIFRBPassLvAd>(),
      Opened<UIRBGainRedBag>(true),
      Opened<UIFRBSupriceGain>(660'000, nullptr),
      Opened<UIFRBGainRB>(5000, false),
      Opened<UIRBFirstWithdrawTip>(),
      Opened<UIRBEarningsYesterday>(),
      Opened<UIRBSavingPot>(),
      Opened<UIFRBLuckTip>(),
      Opened<UIFRBContinuePlay>(),
      Opened<UIUserLvUp>(4),
      Opened<UISignFRBServer>(),
      Opened<UICalendarRequest>(),
      Opened<UIRBShare>(),

      Opened<PBActivityAnim>(nullptr),
      Opened<UIRBGameRecommended>(nullptr),
      Opened<UIRBDownloadReward>(DaxNative::Ads::ApkInfoData{"果园物语", "", 0, ""}),
      Opened<ChooseAdPlatform>(),

      Opened<UILoginFailAlert>("网络不太顺畅，请稍后再试"),
      Opened<UIReloginAlert>("登录已过期，请重新登录"),
      Opened<UIRBIIIegalDeviceTips>(),

      Opened<UIGetRedpacket>(nullptr, "幸运红包", false),
      Opened<UIGetMoney>(1.68f, 36.8f, nullptr, false),
      Opened<UIDailyBoard>(),
      Opened<UIQuestBoard>(),
      Opened<UIWithdraw>(nullptr),
      {"BaseAdManager", ShowPlaceholderAd},

      OfShell<Empty::UIShowDetails>(101, "西瓜"),
      OfShell<Empty::UIShowSignDetail>("【挑选】同样大小的瓜，压手的水分更足。", "西瓜"),
      OfShell<Empty::UIRecommend>(2, "水果生活小贴士"),
      OfShell<Empty::UIShowRecommendDetail>("不同颜色的水果各有所长，不妨经常换着吃。", "水果生活小贴士",
                                            "每天吃多少水果", 301),
      OfShell<Empty::UIDati>(),
  };
}

}  // namespace

// Gives the names that ShowWindow accepts. It opens none of the windows and so needs no running
// scene.
std::vector<std::string> WindowTypes() {
  std::vector<std::string> types;
  for (const Sample& sample : Samples()) types.push_back(sample.type);
  return types;
}

// Both checks come before anything is opened, so a wrong name or the wrong scene throws and leaves
// the screen as it was. The name has to match in full.
SceneObject& ShowWindow(std::string_view type) {
  // Kept in a variable because the iterator found below points into it.
  const std::vector<Sample> samples = Samples();
  const auto sample = std::ranges::find(samples, type, &Sample::type);
  if (sample == samples.end()) throw Error("no window " + Quoted(type));
  // In the content shell, its own windows find a host and pass. Without one, OfShell has to hang a
  // host under the game's UIManager, so the game scene must be running, as it must for every other
  // window. UIDati thus opens in either place, but UIDoor only in the game scene.
  const bool hasOwnHost = sample->isOfShell && Empty::EpGameManager::Instance();
  if (!hasOwnHost && !NodeRecordCtrl::I().trsUIGame) throw Error("windows open in the game scene only");
  return sample->open();
}

}  // namespace harness
