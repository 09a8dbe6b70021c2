/*
 * Finds the two Java targets of the Android bridge and connects the SDK's pushed events to their
 * listeners.
 */
#include "sdk_bridge/platform/QorRewardBridgeAndroid.h"

#include "engine/core/Runtime.h"
#include "engine/java/Java.h"

namespace QOR {

using namespace engine;

JavaObject QorRewardBridgeAndroid::Sdk() {
  // `getInstance` is called on the class, as a static method, and the object it returns takes the
  // SDK's operations.
  return Single<Java>().FindClass("com.rumo.MoneyAdsManager").Call<JavaObject>("getInstance");
}

JavaObject QorRewardBridgeAndroid::Analytics() {
  // No instance is asked for: the calls go to the class itself, as static methods.
  return Single<Java>().FindClass("com.logevent.ga.GameAnalyticsWrapper");
}

void QorRewardBridgeAndroid::Init() {
  const JavaObject sdk = Sdk();
  sdk.Call("setMoneyChangedListener", New<QorHBBridgeListenerProxy>());
  sdk.Call("setVideoListener", New<QorVideoBridgeListenerProxy>());
  sdk.Call("setLoginCallback", New<LoginCallbackBridgeListenerProxy>());
  sdk.Call("setCoinsChangeListener", New<QorCoinsChangeBridgeListenerProxy>());
  sdk.Call("setQuestionsListener", New<QuestionsBridgeListenerProxy>());
  sdk.Call("setRedPacketChangeListener", New<RedPacketChangeListenerProxy>());
  sdk.Call("setUserUpgradeListener", New<UserUpgradeListenerProxy>());
  sdk.Call("setSignTask4VexoListner", New<SignTasksListener4VexoProxy>());
  sdk.Call("setRankingListener", New<RankingListenerProxy>());
  sdk.Call("setNoParamCallback", New<NoParamListenerProxy>());
  // Comes last, so that the listeners are in place before the ads start and raise events.
  sdk.Call("initAds");
}

}  // namespace QOR
