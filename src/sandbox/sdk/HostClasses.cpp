/*
 * Builds the Java classes around the SDK as proxies whose methods are lambdas. The player class
 * holds the activity, the activity hands out a package manager, and that one looks in the SDK's
 * account to see which apps are installed. The handlers that need the SDK share ownership of it,
 * so it lives as long as they do.
 */
#include "sandbox/sdk/HostClasses.h"

#include <algorithm>

#include "engine/java/Java.h"
#include "sandbox/screen/SandboxScreen.h"
#include "sandbox/sdk/MoneyAdsManager.h"

namespace sandbox {

using namespace engine;

namespace {

using Text = const std::string&;

JavaObject MakePackageManager(std::shared_ptr<MoneyAdsManager> sdk) {
  auto packages = std::make_shared<JavaProxy>("android.content.pm.PackageManager");
  packages->Define("getLaunchIntentForPackage", [sdk](Text package) {
    const auto app = std::ranges::find(kApps, package, &PromotedApp::package);
    // The end check must come first, as it guards the dereference. An unknown package and a known
    // app that is not installed both give an empty object, which stands for no launch intent.
    const bool isInstalled = app != kApps.end() && IsInstalled(sdk->server().Current(), *app);
    return isInstalled ? NewJavaProxy<JavaProxy>("android.content.Intent") : JavaObject();
  });
  return JavaObject(packages);
}

}  // namespace

std::shared_ptr<JavaProxy> MakeSdkClass(std::shared_ptr<MoneyAdsManager> sdk) {
  auto sdkClass = std::make_shared<JavaProxy>(MoneyAdsManager::kClassName);
  sdkClass->Define("getInstance", [sdk] { return JavaObject(sdk); });
  return sdkClass;
}

std::shared_ptr<JavaProxy> MakeAnalyticsClass() {
  auto analytics = std::make_shared<JavaProxy>("com.logevent.ga.GameAnalyticsWrapper");
  // Overloads are told apart by their parameters, so levelStart takes a string here and an int
  // below.
  for (const char* method : {"levelStart", "levelFail", "levelComplete", "customerEvent"}) {
    analytics->Define(method, [](Text) {});
  }
  for (const char* method : {"levelStart", "highestLevel", "setPlayerLevel"}) analytics->Define(method, [](int) {});
  for (const char* method : {"levelFail", "levelComplete"}) analytics->Define(method, [](int, float) {});
  analytics->Define("highestScore", [](float) {});
  analytics->Define("customerEvent", [](Text, int) {});
  analytics->Define("customerEvent", [](Text, Text) {});
  return analytics;
}

std::shared_ptr<JavaProxy> MakePlayerClass(std::shared_ptr<MoneyAdsManager> sdk, SandboxScreen& screen) {
  auto activity = std::make_shared<JavaProxy>("android.app.Activity");
  activity->Define("runOnUiThread", [sdk](const JavaObject& runnable) {
    // The runnable is captured by value because it runs after this call has returned.
    sdk->server().worker().Post([runnable] { runnable.Call("run"); });
  });
  activity->Define("getPackageManager", [sdk] { return MakePackageManager(sdk); });
  activity->Define("startActivity", [screen = Ref(screen)](const JavaObject&) { screen->ShowNote("打开应用"); });

  auto player = std::make_shared<JavaProxy>(std::string(Java::kPlayerClass));
  player->DefineField("currentActivity", JavaObject(activity));
  return player;
}

}  // namespace sandbox
