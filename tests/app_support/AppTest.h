#pragma once

#include <string_view>

#include "support/EngineTest.h"

/// A runtime set up as the game's own is: every type, the launch hooks, the shipped settings and the sandbox.
class AppTest : public EngineTest {
 protected:
  AppTest() { UseSettings("{}"); }

  void Register(engine::TypeRegistry& types) override;

  /// Lays a JSON object over the shipped settings, from the next Restart on.
  void UseSettings(std::string_view overlay);
  /// Brings up a first scene.
  void Launch(std::string_view scene = "Loading");
};
