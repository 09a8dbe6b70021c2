#pragma once

#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

/// What a call by name carries: nothing, a plain value, or an object that lives through the call.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Color, Object*>;

struct MethodInfo;

/// A call written in a template: one method of one object, with a fixed argument or with its event's.
struct Binding {
  Ref<Object> target;
  const MethodInfo* method = nullptr;
  Argument argument;

  void Invoke(const Argument& eventArgument) const;
};

}  // namespace engine
