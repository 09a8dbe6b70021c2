#pragma once

#include "engine/core/Json.h"
#include "engine/java/Java.h"
#include "sandbox/Sandbox.h"
#include "sdk_bridge/SdkBridgeTypes.h"
#include "sdk_bridge/ads/RPAdManagerWrapper.h"
#include "support/EngineTest.h"

/// The live manager, started, with the sandbox behind it.
class BridgeTest : public EngineTest {
 protected:
  void Register(engine::TypeRegistry& types) override {
    RegisterSdkBridgeTypes(types);
    sandbox::RegisterSandboxTypes(types);
    sandbox::Install();
    Sdk().Init(true);
  }

  static DaxNative::Ads::IRPAdManager& Sdk() { return DaxNative::Ads::RPAdManagerWrapper::Instance(); }

  void RestartWith(std::string settings) {
    config.settings = std::move(settings);
    Restart();
  }

  /// A request leaves at the end of one frame, and its answer arrives in the next.
  void AwaitAnswer() { Step(2); }

  /// Has the SDK call a listener, and lets the game hear it. `listener` is the interface's name after "com.rumo.".
  void Push(const std::string& listener, std::string_view method, std::vector<engine::Json> arguments = {}) {
    sandbox::Push("com.rumo." + listener, method, arguments);
    Step();
  }
};
