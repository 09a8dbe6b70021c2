#pragma once

#include <vector>

#include "engine/java/JavaBackEnd.h"

namespace engine {

/// How to start a Java virtual machine.
struct JvmOptions {
  std::string library;                 ///< Path of libjvm.so; when empty, that of the JDK the program was built with.
  std::string classPath;               ///< Folders and jars, separated by colons.
  std::vector<std::string> arguments;  ///< Further options of the machine, such as "-Xmx64m".
};

/// The classes of a real Java virtual machine, which is loaded and started now. A process can have only one: later
/// calls share the first one's, whatever their options. Throws `JavaError`, also in a build without a JDK.
std::unique_ptr<JavaBackEnd> StartJniBackEnd(const JvmOptions& options);

}  // namespace engine
