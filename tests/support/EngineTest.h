#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

/// A folder that goes away with the test.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::filesystem::path& path() const { return mPath; }

 private:
  std::filesystem::path mPath;
};

/// A scripted runtime with an empty scene, on a profile of its own. The test fails on any fault that it does not take.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.0f;

  EngineTest();
  void SetUp() override;
  void TearDown() override;

  /// Adds the types under test, and sets up whatever else each new runtime needs.
  virtual void Register(engine::TypeRegistry& /*types*/) {}
  /// Ends the runtime in order and starts another from `config`, on the same profile.
  void Restart();

  void Step(int frames = 1);
  void Wait(float seconds);

  /// Brings up the `<object>` written in `xml`. Throws engine::Error as a broken template would be reported.
  engine::SceneObject& Build(std::string_view xml, engine::SceneObject* parent = nullptr);
  /// The active object of that name or path. Throws when there is none.
  engine::SceneObject& Find(std::string_view path);
  /// Lays a file over the game's resources, as "templates/Pool/coin.xml".
  void WriteResource(std::string_view path, std::string_view content);

  std::vector<std::string> TakeLog() { return runtime->log().TakeLines(); }
  std::vector<std::string> TakeFaults() { return runtime->log().TakeFaults(); }

  TempDir folder;
  engine::RuntimeConfig config;
  std::unique_ptr<engine::Runtime> runtime;

 private:
  void Stop();
};
