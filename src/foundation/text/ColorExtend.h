#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

/// Colours as the hexadecimal digits RRGGBBAA, with no "#".
namespace ColorExtend {

std::string ToHex(engine::Color color);
/// A shorter text is filled up with "F", so six digits are opaque. A channel that is not hexadecimal is full.
engine::Color FromHex(std::string_view hex);

}  // namespace ColorExtend
