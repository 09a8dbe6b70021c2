/*
 * Puts the virtual machine behind the `JavaBackEnd` and `JavaTarget` interfaces. Each lookup, call
 * or read opens its own `JniFrame` on the calling thread, so a target is not bound to the thread
 * that made it. Only the global reference lasts from one call to the next.
 */
#include "engine/java/jni/JniTarget.h"

#include "engine/java/jni/JniFrame.h"
#include "engine/java/jni/Jvm.h"

namespace engine {
namespace {

class JniBackEnd final : public JavaBackEnd {
 public:
  std::shared_ptr<JavaTarget> FindClass(std::string_view name) override {
    JniFrame frame;
    // The class is a local reference of `frame`, so the target must take its global one before the
    // frame ends.
    return std::make_shared<JniTarget>(frame.FindClass(name));
  }
};

}  // namespace

std::unique_ptr<JavaBackEnd> StartJniBackEnd(const JvmOptions& options) {
  Jvm::Start(options);
  return std::make_unique<JniBackEnd>();
}

JniTarget::JniTarget(jobject local) : mReference(Jvm::Running().Env().NewGlobalRef(local)) {}

// The last owner may let go on any thread; `Env` attaches that thread if need be.
JniTarget::~JniTarget() { Jvm::Running().Env().DeleteGlobalRef(mReference); }

std::string JniTarget::className() const { return JniFrame().ClassName(mReference); }

JavaValue JniTarget::Invoke(std::string_view method, std::span<const JavaValue> arguments) {
  // The temporary frame lives until the result is complete, and the result holds no local
  // reference.
  return JniFrame().Call(mReference, method, arguments);
}

JavaValue JniTarget::ReadField(std::string_view field) { return JniFrame().ReadField(mReference, field); }

}  // namespace engine
