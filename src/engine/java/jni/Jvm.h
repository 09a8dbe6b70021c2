#pragma once

#include <jni.h>

#include <map>
#include <mutex>

#include "engine/java/JniBackEnd.h"

namespace engine {

/// The process's one Java virtual machine. A machine cannot be started twice, so it outlives every runtime.
class Jvm {
 public:
  /// Starts the machine unless it is running. Throws `JavaError`.
  static Jvm& Start(const JvmOptions& options);
  /// The machine that `Start` has started.
  static Jvm& Running() { return Start({}); }

  /// The calling thread's environment; a thread that Java does not know is attached until it ends.
  JNIEnv& Env();
  /// The class `org.zefaro.Interop`.
  jclass interop() const { return mInterop; }

  /// Keeps a native listener for as long as Java holds the proxy made with the returned id.
  jlong Hold(std::shared_ptr<JavaTarget> listener);
  std::shared_ptr<JavaTarget> Held(jlong id);
  void Release(jlong id);

 private:
  explicit Jvm(const JvmOptions& options);
  void DefineInterop(JNIEnv& env);

  JavaVM* machine = nullptr;
  jclass mInterop = nullptr;

  std::mutex mutex;
  jlong lastListenerId = 0;
  std::map<jlong, std::shared_ptr<JavaTarget>> listeners;
};

}  // namespace engine
