#pragma once

#include <jni.h>

#include "engine/java/JavaObject.h"

namespace engine {

/// A class or instance in the virtual machine, kept alive by a global reference.
class JniTarget final : public JavaTarget {
 public:
  explicit JniTarget(jobject local);
  ~JniTarget() override;
  JniTarget(const JniTarget&) = delete;
  JniTarget& operator=(const JniTarget&) = delete;

  jobject reference() const { return mReference; }

  std::string className() const override;
  JavaValue Invoke(std::string_view method, std::span<const JavaValue> arguments) override;
  JavaValue ReadField(std::string_view field) override;

 private:
  jobject mReference;
};

}  // namespace engine
