// The side of the red-packet module that opens its windows.

#include "foundation/windows/UIManager.h"
#include "sdk_bridge/ads/RPAdManagerWrapper.h"
#include "sdk_bridge/red_packet/RedpacketManager.h"
#include "sdk_bridge/red_packet/windows/UIDailyBoard.h"
#include "sdk_bridge/red_packet/windows/UIGetMoney.h"
#include "sdk_bridge/red_packet/windows/UIGetRedpacket.h"
#include "sdk_bridge/red_packet/windows/UIQuestBoard.h"
#include "sdk_bridge/red_packet/windows/UIWithdraw.h"

namespace DaxNative::RedPacket {

using namespace engine;
using Ads::MoneyChangeData;
using Ads::RPAdManagerWrapper;

namespace {

/// False where the scene has no such window.
template <class Window, class... Arguments>
bool Open(const Arguments&... arguments) {
  UIManager* host = UIManager::Instance();
  // Either the manager or the window may be missing, and Init runs only on a window that did open.
  // The arguments go through as const references, so a caller can still use its callback when this
  // returns false.
  Window* window = host ? host->OpenWindow<Window>() : nullptr;
  if (window) window->Init(arguments...);
  return window != nullptr;
}

void ShowMoney(const MoneyChangeData& change, const Callback<>& onWindowClose, bool showCardAd) {
  if (!Open<UIGetMoney>(change.money, change.total, onWindowClose, showCardAd)) {
    LogWarning("需要配置 UIGetMoney 窗口显示获得红包数量");
  }
}

}  // namespace

void RedpacketManager::ShowMoneyVideo(Callback<bool> onGetMoneyClose, Callback<> onShowVideoSucceed, bool) {
  const Callback<> collected{this, [onGetMoneyClose] { onGetMoneyClose(true); }};
  // Captures copies, because the answer may come after this call has returned. `change` is read
  // only past the success check, so a successful answer must carry one.
  const auto answered = [=](bool success, const MoneyChangeData* change) {
    if (!success) return onGetMoneyClose(false);
    // Runs before the money window opens, so that the window which offered the video can leave
    // first.
    onShowVideoSucceed();
    ShowMoney(*change, collected, true);
  };
  RPAdManagerWrapper::Instance().ShowMoneyVideoAd({this, answered});
}

void RedpacketManager::ShowMoneyGet(Callback<bool> onWindowClose, Callback<> onOpenGetMoney, bool showCardAd) {
  const auto answered = [=, this](bool, const MoneyChangeData* change) {
    onOpenGetMoney();
    // What counts here is whether a change came, not the success flag. The opener's callback has
    // already run by then, even if nothing follows.
    if (!change) return;
    // Taken now, since `change` is only borrowed for this call and the close comes later. A gift
    // of 0 still opens the window, and its close then reports false.
    const bool isGift = change->money > 0;
    ShowMoney(*change, {this, [onWindowClose, isGift] { onWindowClose(isGift); }}, showCardAd);
  };
  RPAdManagerWrapper::Instance().GetRedpacket({this, answered});
}

void RedpacketManager::ShowRedpacket(Callback<bool> callback, const std::string& redpacketName, bool isFree) {
  const bool isAvailable = isFree || RPAdManagerWrapper::Instance().IsHbAvailable();
  // A free packet skips the availability question. Once the window has opened, it takes over
  // answering the callback; otherwise the answer is false right here.
  if (!isAvailable || !Open<UIGetRedpacket>(callback, redpacketName, isFree)) callback(false);
}

// The result of Open is dropped: in a scene without the board, nothing happens.
void RedpacketManager::ShowDailyBoard() { Open<UIDailyBoard>(); }

void RedpacketManager::ShowQuestBoard() { Open<UIQuestBoard>(); }

void RedpacketManager::ShowWithdraw(Callback<> callback) { Open<UIWithdraw>(callback); }

}  // namespace DaxNative::RedPacket
