#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class Blend { Normal, Additive };

/// How a picture is changed as it is drawn. The defaults change nothing.
/// Blend, gray, flash, outline and shine are free; a dissolve or scroll in progress costs a draw call.
struct Effects {
  Blend blend = Blend::Normal;
  float gray = 0;          ///< 1 takes all colour away
  float flash = 0;         ///< 1 leaves a silhouette in the tint
  float outlineWidth = 0;  ///< in logical pixels
  Color outlineColor;
  float dissolve = 0;  ///< 0 is whole, 1 is gone
  Color dissolveColor{1, 0.8f, 0.3f, 1};
  float shine = 0;           ///< where the band of light is: it enters on the left at 0 and has left at 1
  float shineWidth = 0.25f;  ///< as a share of the way
  float shineAngle = 25;     ///< degrees that the band leans to the right
  float shineBrightness = 0.7f;
  Vec2 scroll{0};  ///< the picture is shifted left and down by this share of its size, and wraps round
};

}  // namespace engine
