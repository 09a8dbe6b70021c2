#pragma once

#include <string>
#include <string_view>

#include "engine/core/RandomSource.h"

namespace fuzz {

/// Puts a number at the edge of some type in place of one in the text, which changing bytes would seldom hit on.
void PushNumberToEdge(std::string& text, engine::RandomSource& chance);
/// That, or one change of bytes: some are replaced, dropped, repeated or taken from `other`.
void Mutate(std::string& text, std::string_view other, engine::RandomSource& chance);

}  // namespace fuzz
