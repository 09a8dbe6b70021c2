/*
 * Brings the reward layer up over the sandbox and gives the tests their means to drive and observe
 * it. `SetUp` and `Relaunch` both go through `StartUp`, so a restarted game passes through the
 * same steps as the first launch. These initialise the managers before the controllers are cloned
 * and the window host is built.
 */
#include "RewardTest.h"

#include "engine/assets/Resources.h"
#include "engine/ui/Text.h"
#include "reward/economy/FRBManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/events/RBEventManager.h"
#include "sandbox/Sandbox.h"
#include "sdk_bridge/wechat/WeChatDataManager.h"

using namespace engine;
using namespace RBSDKWrapper;

void RewardTest::SetUp() {
  AppTest::SetUp();
  StartUp();
}

void RewardTest::Relaunch(std::string_view settings) {
  UseSettings(settings);
  Restart();
  StartUp();
}

void RewardTest::StartUp() {
  DaxNative::Ads::WeChatDataManager::Init();
  Hub().Init();
  FRBManager::I().Init();
  Hub().RefreshIBUState();
  Hub().GetHbModel();
  FRBManagerServer::I().Init();
  LoadTemplate("reward/Controllers")->Clone();
  Build(R"(<object name="windows"><Canvas sortingOrder="100"/><UIManager/></object>)");
  Wait(0.1f);
}

void RewardTest::LogIn() {
  Hub().WxLogin(nullptr, nullptr);
  AwaitAnswer();
}

void RewardTest::Push(const std::string& listener, std::string_view method, std::vector<Json> arguments) {
  sandbox::Push("com.rumo." + listener, method, arguments);
  Step();
}

// The reference stays good while other events are added, since a `std::map` does not move its
// elements. The listener writes to that same element.
const int& RewardTest::Count(std::string_view event) {
  int& count = counts[std::string(event)] = 0;
  RBEventManager::Listen(event, Callback<>(kNoOwner, [&count] { ++count; }));
  return count;
}

std::vector<std::string> RewardTest::Toasts() {
  std::vector<std::string> texts;
  for (const Text* text : Find("toasts").GetAllInChildren<Text>()) texts.push_back(text->text());
  return texts;
}
