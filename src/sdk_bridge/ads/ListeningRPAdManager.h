/*
 * Implements the part of the manager contract that only edits listener lists. Callers add and
 * remove callbacks through the public methods, and a derived manager announces events by invoking
 * the protected lists. The methods are final, so registration works alike in every derived class.
 */
#pragma once

#include "sdk_bridge/ads/IRPAdManager.h"
#include "sdk_bridge/ads/ListenerList.h"

namespace DaxNative::Ads {

/// The part of the contract that the live and the offline manager keep alike: their listener lists.
class ListeningRPAdManager : public IRPAdManager {
 public:
  void AddMoneyChangeCallback(MoneyChangedDelegate callback) final { onAnyMoneyChanged.Add(callback); }
  // The callback must compare equal to the one added. One call takes away at most one
  // registration, and an unknown callback changes nothing.
  void RemoveMoneyChangeCallback(const MoneyChangedDelegate& callback) final { onAnyMoneyChanged.Remove(callback); }
  void AddCoinsChangeCallback(CoinsChangedDelegate callback) final { onAnyCoinsChanged.Add(callback); }
  void RemoveCoinsChangeCallback(const CoinsChangedDelegate& callback) final { onAnyCoinsChanged.Remove(callback); }
  // From here on the lists have no removal method, so a listener stays for the manager's lifetime
  // and whatever it refers to must last as long.
  void AddFullScreenVideoClosed(engine::Callback<> callback) final { onFullScreenVideoClosed.Add(callback); }
  void AddUserUpgrade(engine::Callback<int> callback) final { onUserUpgrade.Add(callback); }
  void AddSignTaskCallback(engine::Callback<const SignTaskData&> callback) final { onSignTaskCallback.Add(callback); }
  void AddRedPackerChanged(engine::Callback<const CoinChangeFalseData&> callback) final {
    onRedPacketChangeOfFalse.Add(callback);
  }
  void AddRedPacketWithdrawalItemsCallbackOfFalse(engine::Callback<const WithDrawMissionFalseData&> callback) final {
    onRedPacketWithdrawalItemsCallbackOfFalse.Add(callback);
  }

 protected:
  // Invoke with the change first and the new total second; both are floats, so the compiler will
  // not notice a swap.
  ListenerList<float, float> onAnyMoneyChanged;
  ListenerList<const CoinsChangeData&> onAnyCoinsChanged;
  ListenerList<> onFullScreenVideoClosed;
  ListenerList<int> onUserUpgrade;
  ListenerList<const SignTaskData&> onSignTaskCallback;
  ListenerList<const CoinChangeFalseData&> onRedPacketChangeOfFalse;
  ListenerList<const WithDrawMissionFalseData&> onRedPacketWithdrawalItemsCallbackOfFalse;
};

}  // namespace DaxNative::Ads
