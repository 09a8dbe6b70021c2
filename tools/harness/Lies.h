#pragma once

#include "engine/core/RandomSource.h"
#include "engine/java/JavaObject.h"

namespace harness {

/// A value of the same kind with something wrong in it: a number that makes no sense, a text that is cut short or no
/// UTF-8, or JSON in which one member has another type or such a value.
engine::JavaValue Broken(const engine::JavaValue& honest, engine::RandomSource& chance);

/// A value of the same kind that is far too large: a number at its limit, a text of megabytes, or JSON with such
/// numbers, long texts, thousands of entries or no end of depth.
engine::JavaValue Huge(const engine::JavaValue& honest, engine::RandomSource& chance);

}  // namespace harness
