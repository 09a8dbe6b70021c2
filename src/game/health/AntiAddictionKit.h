#pragma once

#include <string>

#include "engine/core/Callback.h"

/// What the game needs of a store platform's kit for the rules on the play time of minors. A build for such a platform
/// supplies one.
class AntiAddictionKit {
 public:
  struct Config {
    std::string gameIdentifier;
    bool useTimeLimit = false;
    bool usePaymentLimit = false;
    bool showSwitchAccount = false;
  };

  virtual ~AntiAddictionKit() = default;

  /// The kit answers on the main thread, with a result code or an error text.
  virtual void Init(const Config& config, engine::Callback<int> onMessage, engine::Callback<std::string> onError) = 0;
  virtual void StartUp(bool usePlatformLogin, const std::string& userId) = 0;
  virtual void EnterGame() = 0;
  virtual void LeaveGame() = 0;
  virtual void Logout() = 0;
  virtual int CurrentUserAgeLimit() const = 0;
};
