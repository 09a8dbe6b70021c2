#pragma once

#include <mutex>
#include <vector>

#include "engine/core/JsonFwd.h"
#include "engine/java/JavaObject.h"

namespace engine {

/// One call that the program made. An object among the arguments stands as the name of its class or interface.
struct JavaCall {
  std::string className;
  std::string method;
  std::vector<JavaValue> arguments;

  /// {"class": …, "method": …, "args": […]}
  Json ToJson() const;
};

/// The Java calls that the program makes, for tools and tests. It keeps nothing until it is started.
class JavaCallRecord {
 public:
  void Start();
  void Add(const JavaTarget& target, std::string_view method, std::span<const JavaValue> arguments);
  /// The calls made since this was last asked.
  std::vector<JavaCall> Take();

 private:
  std::mutex mutex;
  bool started = false;
  std::vector<JavaCall> calls;
};

}  // namespace engine
