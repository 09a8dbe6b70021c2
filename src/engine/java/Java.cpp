/*
 * Picks one back end from the settings at construction and wraps each class it finds in a
 * `JavaObject` that shares this object's call record. The record is always there, but is started
 * only in a scripted run. A failed lookup ends here as a log line and a null object, on which
 * later calls log and give empty values.
 */
#include "engine/java/Java.h"

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/java/JniBackEnd.h"
#include "engine/reflect/Records.h"

namespace engine {
namespace {

constexpr int kAndroid = 11;

// Derives from `JvmOptions` so that the settings can be passed to `StartJniBackEnd` as they are.
struct JavaSettings : JvmOptions {
  int hostPlatform = kAndroid;
  bool useJvm = false;

  static void Describe(Fields<JavaSettings>& fields) {
    fields.Add("hostPlatform", &JavaSettings::hostPlatform)
        .Add("useJvm", &JavaSettings::useJvm)
        .Add("library", &JavaSettings::library)
        .Add("classPath", &JavaSettings::classPath)
        .Add("arguments", &JavaSettings::arguments);
  }
};

}  // namespace

Java::Java() {
  const auto settings = ReadSettings<JavaSettings>("java");
  hostPlatform = settings.hostPlatform;
  backEnd = settings.useJvm ? StartJniBackEnd(settings) : std::make_unique<InProcessBackEnd>();
  if (Runtime::Current().config().isScripted) record->Start();
}

// Defined here because deleting through the `unique_ptr` needs the full `JavaBackEnd`, which the
// header only declares.
Java::~Java() = default;

JavaObject Java::FindClass(std::string_view name) {
  try {
    return JavaObject(backEnd->FindClass(name), record);
  } catch (const JavaError& error) {
    LogError(fmt::format("Java: {}: {}", name, error.what()));
    return {};
  }
}

// Reads the field anew each time. Without the player class, `Get` runs on a null object, so a
// second line is logged and the result is null.
JavaObject Java::CurrentActivity() { return FindClass(kPlayerClass).Get<JavaObject>("currentActivity"); }

InProcessBackEnd* Java::inProcess() const { return dynamic_cast<InProcessBackEnd*>(backEnd.get()); }

}  // namespace engine
