#pragma once

#include <map>
#include <string>
#include <vector>

#include "app_support/AppTest.h"
#include "engine/core/Json.h"
#include "reward/hub/RBManager.h"

/// The reward layer as the game scene finds it: started up, with its controllers and a window host, over the sandbox.
class RewardTest : public AppTest {
 protected:
  void SetUp() override;

  static RBSDKWrapper::RBManager& Hub() { return RBSDKWrapper::RBManager::I(); }

  /// Starts the game again on the same profile, with these settings laid over the shipped ones.
  void Relaunch(std::string_view settings = "{}");
  void LogIn();
  /// A request leaves at the end of one frame, and its answer arrives in the next.
  void AwaitAnswer() { Step(2); }
  /// Sits through the video just asked for, and the cool-down.
  void WatchVideo() { Wait(3.2f); }
  /// Has the SDK call a listener, and lets the game hear it. `listener` is the interface's name after "com.rumo.".
  void Push(const std::string& listener, std::string_view method, std::vector<engine::Json> arguments = {});

  /// How often that red-bag event, which has no argument, is raised from now on.
  const int& Count(std::string_view event);
  /// The red-bag toasts on screen.
  std::vector<std::string> Toasts();

 private:
  void StartUp();

  std::map<std::string, int> counts;
};
