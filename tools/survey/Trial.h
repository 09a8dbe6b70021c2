#pragma once

#include <array>

namespace survey {

/// How one game went. It is plain data, because another process fills it in.
struct Trial {
  int level = 0;
  int seed = 0;

  int taps = 0;
  /// From the first tap that the board would take until the pass.
  float seconds = 0;
  int stars = 0;
  /// The bot found no move, and needed a prop.
  bool wasStuck = false;
  /// Empty when the level was passed without a fault, and every piece stayed in its container and within reach.
  std::array<char, 200> trouble{"the game did not come to an end"};
};

/// Lets the bot play the trial's level at a person's pace, in a runtime and on a profile of its own.
void Play(Trial& trial);

}  // namespace survey
