/*
 * Defines the analytics reports as an interface, with a silent implementation and an Android one
 * on top of it. Callers go through GABridge::Instance and need not know which they got. Because
 * the Android bridge derives from the silent one, a report that it does not override still
 * compiles and does nothing.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/java/JavaObject.h"

namespace QOR {

/// The way to the analytics service outside the program.
class IGABridge {
 public:
  virtual ~IGABridge() = default;

  virtual void HighestLevel(int level) = 0;
  virtual void LevelStart(int level) = 0;
  virtual void Init() = 0;
  virtual void HighestScore(float score) = 0;
  virtual void LevelFail(int level, float score) = 0;
  virtual void LevelComplete(int level, float score) = 0;
  virtual void CustomerEvent(const std::string& key, int value) = 0;
  virtual void CustomerEvent(const std::string& key) = 0;
};

/// The bridge that reports nothing, and the place where the host's bridge is chosen.
class GABridge : public IGABridge {
 public:
  static IGABridge& Instance();
  static std::unique_ptr<IGABridge> createInstance();

  void HighestLevel(int) override {}
  void LevelStart(int) override {}
  // GABridgeAndroid does not override this, so Init does nothing there either.
  void Init() override {}
  void HighestScore(float) override {}
  void LevelFail(int, float) override {}
  void LevelComplete(int, float) override {}
  void CustomerEvent(const std::string&, int) override {}
  void CustomerEvent(const std::string&) override {}
};

/// Makes each report a static call of the Java analytics class.
class GABridgeAndroid final : public GABridge {
 public:
  GABridgeAndroid();

  // The quoted names must match static methods of the Java class. The compiler cannot check them,
  // so a rename on either side has to be made on both.
  void HighestLevel(int level) override { clzGAWrapper.Call("highestLevel", level); }
  void LevelStart(int level) override { clzGAWrapper.Call("levelStart", level); }
  void HighestScore(float score) override { clzGAWrapper.Call("highestScore", score); }
  void LevelFail(int level, float score) override { clzGAWrapper.Call("levelFail", level, score); }
  void LevelComplete(int level, float score) override { clzGAWrapper.Call("levelComplete", level, score); }
  void CustomerEvent(const std::string& key, int value) override { clzGAWrapper.Call("customerEvent", key, value); }
  void CustomerEvent(const std::string& key) override { clzGAWrapper.Call("customerEvent", key); }

 private:
  // Looked up once in the constructor and used for each report.
  const engine::JavaObject clzGAWrapper;
};

}  // namespace QOR
