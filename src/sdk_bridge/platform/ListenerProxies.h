/*
 * Turns the calls that Java makes on its listeners into calls of the handlers in `QorCallbacks`.
 * Each constructor names one Java interface and binds its methods by name to a relay; when Java
 * calls, the relay copies the arguments onto the `Loom` queue, and the main thread later runs the
 * handler. The handlers are the shared state, and the relays read them only on the main thread.
 * Listeners for pushed events are built in `Init()`, the others for the request whose answer they
 * carry.
 */
#pragma once

#include "engine/java/JavaProxy.h"
#include "sdk_bridge/platform/QorHB.h"
#include "sdk_bridge/threading/Loom.h"

namespace QOR {

/// A Java listener that the SDK calls on its own threads, and that carries each call over to the main thread.
class ListenerProxy : public engine::JavaProxy {
 protected:
  using JavaProxy::JavaProxy;

  /// A method that copies its arguments and queues them for whichever handler `field` holds when their turn comes.
  template <class... Args>
  static std::function<void(Args...)> Relay(engine::Callback<Args...> QorCallbacks::*field) {
    // The queue is taken here, while the listener is being built, and kept by the function, so it
    // need not be looked up on the SDK's thread.
    return [queue = Loom::Queue(), field](Args... values) {
      // A `const std::string&` argument is captured as a string of its own, so the text outlives
      // the Java call that passed it. The handler is read only when this runs: if it was set or
      // cleared in the meantime, the new state counts.
      queue->QueueOnMainThread([field, values...] { (QorHB::Callbacks().*field)(values...); });
    };
  }
  /// The same for a listener made for one request, whose number goes before the SDK's values.
  template <class... Args>
  static std::function<void(Args...)> Relay(engine::Callback<int, Args...> QorCallbacks::*field, int request) {
    // Here `Args` leaves out the leading int. For `WxTxFailCallback` the function takes only the
    // message, and with request 7 the answer "busy" arrives as (7, "busy").
    return [queue = Loom::Queue(), field, request](Args... values) {
      queue->QueueOnMainThread([field, request, values...] { (QorHB::Callbacks().*field)(request, values...); });
    };
  }
};

// Registered once, at start-up

struct QorHBBridgeListenerProxy final : ListenerProxy {
  QorHBBridgeListenerProxy() : ListenerProxy("com.rumo.IMoneyChangedListener") {
    Define("onMoneyChanged", Relay(&QorCallbacks::MoneyChanged));
    Define("onNoMoneyClose", Relay(&QorCallbacks::NoMoneyCallback));
  }
};

struct QorVideoBridgeListenerProxy final : ListenerProxy {
  QorVideoBridgeListenerProxy() : ListenerProxy("com.rumo.IVideoAdListener") {
    Define("onSuccess", Relay(&QorCallbacks::VideoSuccessCallback));
    Define("onError", Relay(&QorCallbacks::VideoErrorCallback));
    Define("onStart", Relay(&QorCallbacks::VideoStartCallback));
    Define("onClose", Relay(&QorCallbacks::VideoCloseCallback));
  }
};

struct LoginCallbackBridgeListenerProxy final : ListenerProxy {
  LoginCallbackBridgeListenerProxy() : ListenerProxy("com.rumo.ILoginCallBack") {
    Define("onSuccess", Relay(&QorCallbacks::LoginSuccessCallBack));
    Define("onFail", Relay(&QorCallbacks::LoginFailCallBack));
    Define("onExit", Relay(&QorCallbacks::LoginExitCallBack));
    Define("onReLogin", Relay(&QorCallbacks::ReLoginCallBack));
  }
};

struct QorCoinsChangeBridgeListenerProxy final : ListenerProxy {
  QorCoinsChangeBridgeListenerProxy() : ListenerProxy("com.rumo.ICoinsChangeListener") {
    Define("onCoinsChange", Relay(&QorCallbacks::CoinsChanged));
  }
};

struct QuestionsBridgeListenerProxy final : ListenerProxy {
  QuestionsBridgeListenerProxy() : ListenerProxy("com.rumo.QuestionsCallbackListener") {
    Define("onCallback", Relay(&QorCallbacks::OnQuestionsCallback));
  }
};

struct RedPacketChangeListenerProxy final : ListenerProxy {
  RedPacketChangeListenerProxy() : ListenerProxy("com.rumo.listeners.IRedPacketChangeListener") {
    Define("onRedPacketChange", Relay(&QorCallbacks::RedPacketChanged));
  }
};

struct UserUpgradeListenerProxy final : ListenerProxy {
  UserUpgradeListenerProxy() : ListenerProxy("com.rumo.listeners.UserUpgradeListener") {
    Define("onUpgrade", Relay(&QorCallbacks::OnUserUpgrade));
  }
};

struct SignTasksListener4VexoProxy final : ListenerProxy {
  SignTasksListener4VexoProxy() : ListenerProxy("com.rumo.listeners.SignTasksListener4Vexo") {
    Define("onCallback", Relay(&QorCallbacks::OnSignTaskCallback));
  }
};

struct RankingListenerProxy final : ListenerProxy {
  // The Java interface is a general one for a single string; what ties it to the ranking is being
  // passed to `setRankingListener`.
  RankingListenerProxy() : ListenerProxy("com.rumo.listeners.IOneStrParamListener") {
    Define("onCallback", Relay(&QorCallbacks::RankingCallback));
  }
};

struct NoParamListenerProxy final : ListenerProxy {
  // Despite its name the Java method passes one int, which the handler gets as `type`.
  NoParamListenerProxy() : ListenerProxy("com.rumo.listeners.NoParamCallback") {
    Define("onCallback", Relay(&QorCallbacks::OnNoParamCallback));
  }
};

// Made anew for each request

struct TxTaskBridgeListenerProxy final : ListenerProxy {
  TxTaskBridgeListenerProxy() : ListenerProxy("com.rumo.ITaskCallBack4Vexo") {
    Define("onTaskCallBack", Relay(&QorCallbacks::TxTaskStateCallback));
  }
};

/// Made for one withdrawal, whose number it hands back with each answer; 0 stands for none.
struct WxTxBridgeListenerProxy final : ListenerProxy {
  explicit WxTxBridgeListenerProxy(int request = 0) : ListenerProxy("com.rumo.IWxtxCallBack") {
    // `WxTxSuccessCallback` takes the request alone, so its relay has no parameters. This wrapper
    // accepts the two 64-bit values that Java passes and drops them.
    Define("onSuccess", [relay = Relay(&QorCallbacks::WxTxSuccessCallback, request)](
                            std::int64_t /*number*/, std::int64_t /*amount*/) { relay(); });
    Define("onFail", Relay(&QorCallbacks::WxTxFailCallback, request));
  }
};

struct TxRecordBridgeListenerProxy final : ListenerProxy {
  TxRecordBridgeListenerProxy() : ListenerProxy("com.rumo.ITxRecordCallBack4Vexo") {
    Define("onCallBack", Relay(&QorCallbacks::TxRecordCallback));
  }
};

struct DoSignListenerProxy final : ListenerProxy {
  DoSignListenerProxy() : ListenerProxy("com.rumo.listeners.DoSignListener") {
    Define("onResult", Relay(&QorCallbacks::OnDoSignCallback));
  }
};

struct RedPacketWithdrawItemsListenerProxy final : ListenerProxy {
  RedPacketWithdrawItemsListenerProxy() : ListenerProxy("com.rumo.listeners.WithdrawItemsListener4Vexo") {
    Define("onCallback", Relay(&QorCallbacks::RedPacketWithdrawalItemsCallback));
  }
};

}  // namespace QOR
