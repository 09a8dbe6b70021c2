/*
 * Signs the player in to the anti-addiction kit and turns its result codes into actions: start
 * playing, show a health tip, or leave the game. Init hands over the callbacks and signs in; the
 * caller's callback runs only once the kit answers that play is allowed. Each way of logging out
 * ends in LogoutGame, which also quits the game.
 */
#include "game/health/TapSDKCtrl.h"

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/storage/Preferences.h"
#include "foundation/singletons/SingletonBehaviour.h"
#include "game/config/URLConfig.h"
#include "game/health/UITapTapHealthTip.h"
#include "game/hud/PackageModuleCtrl.h"

using namespace engine;

namespace {

constexpr std::string_view kUserIdKey = "GUID_TAPTAP";

// The kit's result codes.
constexpr int kMayPlay = 500;
constexpr int kLoggedOut = 1000;
constexpr int kSwitchAccount = 1001;
constexpr int kOutsideHours = 1030;
constexpr int kMinorNotice = 1095;
constexpr int kCheckAbandoned = 9002;

/// Signs the player out of the kit when the game ends.
class AntiAddictionQuitHook final : public DaxUtils::SingletonBehaviour<AntiAddictionQuitHook> {
  void OnQuit() override { TapSDKCtrl::I().LogoutGame(); }
};

std::string NewGuid() {
  std::string guid = fmt::format("{:016x}", Random().Bits());
  guid += fmt::format("{:016x}", Random().Bits());
  // The positions count the hyphens already inserted, so they must rise: 32 digits become groups
  // of 8, 4, 4, 4 and 12.
  for (const std::size_t hyphen : {8, 13, 18, 23}) guid.insert(hyphen, "-");
  return guid;
}

void OpenHealthTip(E_HealthTipType type) {
  // Without a module controller no tip is shown.
  if (const auto modules = PackageModuleCtrl::I()) modules->OpenTapTapHealthTip(type);
}

}  // namespace

void TapSDKCtrl::Init(Callback<> callback) {
  if (!kit) throw Error("this build has no anti-addiction kit");
  // Stored before the kit is started, as its answer leads to this call.
  succCall = std::move(callback);
  AntiAddictionQuitHook::Instance();
  // An error from the kit ends the game, whatever its text says.
  kit->Init({URLConfig::I().gameIdentifier, useTimeLimit, usePaymentLimit, showSwitchAccount},
            {this, &TapSDKCtrl::OnMessage}, {this, [this](const std::string&) { LogoutGame(); }});
  StartUp();
}

void TapSDKCtrl::StartUp() {
  // Made once and then kept, so the kit sees the same user at later starts.
  if (Prefs().GetString(kUserIdKey).empty()) Prefs().SetString(kUserIdKey, NewGuid());
  // Set before the call, so that a log-out asked for in answer to it is carried out in full.
  isSignedIn = true;
  kit->StartUp(false, Prefs().GetString(kUserIdKey));
}

void TapSDKCtrl::LoginGame() {
  StartReportGameTime();
  succCall();
}

void TapSDKCtrl::StartReportGameTime() { kit->EnterGame(); }

void TapSDKCtrl::StopReportGameTime() { kit->LeaveGame(); }

void TapSDKCtrl::LogoutGame() {
  // The kit may answer a log-out with a code that asks for one, and quitting asks for one too.
  if (std::exchange(isSignedIn, false)) {
    StopReportGameTime();
    kit->Logout();
  }
  Runtime::Current().Quit();
}

int TapSDKCtrl::GetAge() const { return kit->CurrentUserAgeLimit(); }

void TapSDKCtrl::OnMessage(int code) {
  switch (code) {
    case kMayPlay: return LoginGame();
    case kLoggedOut:
    case kSwitchAccount:
    case kCheckAbandoned: return LogoutGame();
    case kOutsideHours: return OpenHealthTip(E_HealthTipType::OverTime);
    case kMinorNotice: return OpenHealthTip(E_HealthTipType::Tip);
    default: return;
  }
}
