/*
 * Keeps C++ classes in a map by full name and hands out shared pointers to them.
 */
#include "engine/java/JavaBackEnd.h"

namespace engine {

// A second class of the same name replaces the first, while objects already handed out keep the
// old one alive.
void InProcessBackEnd::Add(std::shared_ptr<JavaTarget> javaClass) {
  std::string name = javaClass->className();
  classes.insert_or_assign(std::move(name), std::move(javaClass));
}

std::shared_ptr<JavaTarget> InProcessBackEnd::FindClass(std::string_view name) {
  const auto found = classes.find(name);
  if (found == classes.end()) throw JavaError("no such class");
  return found->second;
}

}  // namespace engine
