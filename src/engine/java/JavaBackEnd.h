#pragma once

#include <map>

#include "engine/java/JavaObject.h"

namespace engine {

/// Where Java classes come from.
class JavaBackEnd {
 public:
  virtual ~JavaBackEnd() = default;

  /// The class of that full name, such as "java.lang.Math". Throws `JavaError`.
  virtual std::shared_ptr<JavaTarget> FindClass(std::string_view name) = 0;
};

/// Classes written in C++, which stand in for Java ones.
class InProcessBackEnd final : public JavaBackEnd {
 public:
  /// Offers a class under its own name.
  void Add(std::shared_ptr<JavaTarget> javaClass);

  std::shared_ptr<JavaTarget> FindClass(std::string_view name) override;

 private:
  std::map<std::string, std::shared_ptr<JavaTarget>, std::less<>> classes;
};

}  // namespace engine
