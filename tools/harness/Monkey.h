#pragma once

#include <cstdint>
#include <string>

#include "engine/core/RandomSource.h"

namespace harness {

/// Mistreats the current runtime through what a real window can send: taps, bursts, drags, keys, pauses and resizes, at
/// an uneven frame rate. Most of its taps are aimed at controls and pieces, so that it gets deep into the game.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : chance(seed) {}

  /// Does one thing and lets a moment pass. Gives the deed in a few words.
  std::string Act();

 private:
  struct Aim {
    engine::Vec2 point;
    std::string what;
  };

  std::string Tap();
  std::string TapInABurst();
  std::string TapTwoThings();
  std::string Hold();
  std::string Drag();
  std::string Scroll();
  std::string Type();
  std::string Pause();
  std::string Resize();

  Aim TakeAim();
  engine::Vec2 Anywhere();

  glm::ivec2 ToWindow(engine::Vec2 point) const;
  void SendButton(engine::Vec2 point, bool isDown) const;
  void SendMotion(engine::Vec2 point) const;
  void Click(engine::Vec2 point, int heldFrames);
  void RunFrames(int count);
  void Wait(float seconds);

  engine::RandomSource chance;
  engine::Vec2 windowSize{540, 960};
  double frameSeconds = 1 / 60.0;
};

}  // namespace harness
