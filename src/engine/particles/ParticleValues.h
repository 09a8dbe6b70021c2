#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Curve.h"

namespace engine {

/// A number that each particle gets at birth: "0.5", one drawn from "0.3..0.6", or a curve over the system's duration.
struct StartValue {
  enum class Mode { Constant, TwoConstants, Curve };

  static StartValue Parse(std::string_view text);
  StartValue(float constant = 0) : min(constant), max(constant) {}
  StartValue(float min, float max) : mode(Mode::TwoConstants), min(min), max(max) {}

  /// `progress` is the share of the system's duration that has passed.
  float Draw(float progress) const;

  Mode mode = Mode::Constant;
  float min;
  float max;
  Curve curve;
};

/// The colour that each particle gets at birth: "#ff8800", a blend "#ff0000..#ffff00", or one of "#ff0000 #00ff00".
struct StartColor {
  enum class Mode { OneOf, Between };

  static StartColor Parse(std::string_view text);
  StartColor(Color color = kWhite) : colors{color} {}

  Color Draw() const;

  Mode mode = Mode::OneOf;
  std::vector<Color> colors;
};

/// Particles born all at once: "12" at the start, or "0:12 0.2:6" as seconds and count.
struct Bursts {
  static Bursts Parse(std::string_view text);

  std::vector<Keyframe<int>> keys;
};

}  // namespace engine
