#pragma once

#include <memory>

#include "engine/java/JavaProxy.h"

// The other Java classes that the game expects around it.
namespace sandbox {

class MoneyAdsManager;
class SandboxScreen;

/// The SDK's class, whose `getInstance` gives `sdk`.
std::shared_ptr<engine::JavaProxy> MakeSdkClass(std::shared_ptr<MoneyAdsManager> sdk);
/// Takes every analytics report, and sends none anywhere.
std::shared_ptr<engine::JavaProxy> MakeAnalyticsClass();
/// Holds the current activity, which runs runnables on the SDK's thread and shows a note for an app it would launch.
std::shared_ptr<engine::JavaProxy> MakePlayerClass(std::shared_ptr<MoneyAdsManager> sdk, SandboxScreen& screen);

}  // namespace sandbox
