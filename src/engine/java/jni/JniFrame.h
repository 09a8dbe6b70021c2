#pragma once

#include <jni.h>

#include <vector>

#include "engine/java/JavaObject.h"

namespace engine {

class Jvm;

/// One visit to the Java side. It converts values both ways, turns Java exceptions into `JavaError`, and frees every
/// local reference made during the visit when it ends.
class JniFrame {
 public:
  JniFrame();
  ~JniFrame();
  JniFrame(const JniFrame&) = delete;
  JniFrame& operator=(const JniFrame&) = delete;

  jobject FindClass(std::string_view name);
  std::string ClassName(jobject target);
  JavaValue Call(jobject target, std::string_view method, std::span<const JavaValue> arguments);
  JavaValue ReadField(jobject target, std::string_view field);

  jobject Box(const JavaValue& value);
  JavaValue Unbox(jobject value);
  std::vector<JavaValue> UnboxAll(jobjectArray values);
  /// What `toString` gives, as UTF-8.
  std::string Text(jobject value);

  /// Ends the visit early, keeping `result` alive for the Java caller.
  jobject Return(jobject result);

 private:
  template <typename... Args>
  jobject CallStatic(jclass owner, const char* method, const char* signature, Args... arguments);
  template <typename Primitive>
  jobject BoxPrimitive(Primitive value);
  template <typename Primitive>
  bool UnboxPrimitive(jobject value, JavaValue& result);
  jobject BoxText(std::string_view text);
  jobject BoxObject(const JavaObject& object);
  void ThrowPending();

  Jvm& jvm;
  JNIEnv& env;
  bool ended = false;
};

}  // namespace engine
