#pragma once

#include "engine/core/Json.h"
#include "engine/java/Java.h"
#include "support/EngineTest.h"

/// A runtime with a real virtual machine behind the interop. The machine aborts on any misuse of JNI.
class JvmTest : public EngineTest {
 protected:
  JvmTest() {
    const engine::Json java{{"useJvm", true}, {"classPath", ZEFARO_RECORDING_SDK}, {"arguments", {"-Xcheck:jni"}}};
    config.settings = engine::Json{{"java", java}}.dump();
  }

  static engine::JavaObject Class(std::string_view name) { return engine::Single<engine::Java>().FindClass(name); }
};
