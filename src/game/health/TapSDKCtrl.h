#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Runtime.h"
#include "game/health/AntiAddictionKit.h"

/// The hook to the anti-addiction kit. It lies dormant until a build gives it a kit and calls Init.
class TapSDKCtrl final : public engine::Object {
 public:
  static TapSDKCtrl& I() { return engine::Single<TapSDKCtrl>(); }

  /// Starts the kit; `callback` runs when the player may play. Throws Error without a kit.
  void Init(engine::Callback<> callback);
  /// Signs in to the kit with an id that is made once for each install.
  void StartUp();
  void LoginGame();
  void StartReportGameTime();
  void StopReportGameTime();
  /// Signs out of the kit and quits the game.
  void LogoutGame();
  int GetAge() const;

  std::shared_ptr<AntiAddictionKit> kit;
  bool useTimeLimit = true;
  bool usePaymentLimit = false;
  bool showSwitchAccount = false;

 private:
  void OnMessage(int code);

  engine::Callback<> succCall;
  bool isSignedIn = false;
};
