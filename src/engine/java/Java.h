#pragma once

#include "engine/java/JavaCallRecord.h"
#include "engine/java/JavaObject.h"

namespace engine {

class InProcessBackEnd;
class JavaBackEnd;

/// The way to the Java classes outside the program: `Single<Java>()`. The section "java" of the settings decides
/// whether a virtual machine or in-process classes stand behind it; callers cannot tell.
class Java {
 public:
  /// The class whose static field "currentActivity" holds the Android activity. Whoever hosts the game provides it.
  static constexpr std::string_view kPlayerClass = "org.zefaro.Player";

  /// Throws Error when the settings ask for a virtual machine that cannot be started.
  Java();
  ~Java();

  /// The class of that full name; a missing one is logged and gives a null object.
  JavaObject FindClass(std::string_view name);
  JavaObject CurrentActivity();

  /// False on host platform 0, the editor on macOS, where the bridges have no Java side to call.
  bool isAvailable() const { return hostPlatform != 0; }
  /// Where to add in-process classes; null when a virtual machine stands in their place.
  InProcessBackEnd* inProcess() const;
  /// Kept in scripted runs only.
  JavaCallRecord& calls() const { return *record; }

 private:
  int hostPlatform;
  std::unique_ptr<JavaBackEnd> backEnd;
  std::shared_ptr<JavaCallRecord> record = std::make_shared<JavaCallRecord>();
};

}  // namespace engine
