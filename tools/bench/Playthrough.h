#pragma once

#include <functional>

#include "bench/Processes.h"
#include "bench/Samples.h"
#include "engine/core/Runtime.h"
#include "harness/Bot.h"

namespace bench {

/// A new player's game with the shipped settings, as a half-size window would run it, played by the bot.
/// Frames are timed from within, so the bot's thinking between them is left out. A fault of the game is thrown.
class Playthrough {
 public:
  /// Plays as far as the first level's board.
  Playthrough();

  /// Passes 20 levels from all over the table, in runs of four, so that most follow on one another as in real play.
  void PlayTour(const std::function<void()>& afterLevel);
  /// Passes the level in play, and goes through the windows that follow to the next board.
  void PassLevel();
  /// Opens every window of the game in turn, and leaves it.
  void SeeEveryWindow();
  /// Goes to that level's board.
  void JumpTo(int level);
  /// Lets the pieces come to rest and the last effect end.
  void Settle();
  void Wait(float seconds);

  /// Paints the last frame's draw list at 540 by 960, and gives the seconds until that was finished.
  double Paint();

  /// Hears of every frame, with the seconds that it took.
  std::function<void(double seconds)> onFrame;

 private:
  void EndFrame();

  FreshProfile profile;
  engine::Runtime runtime;
  engine::Object frameOwner;
  harness::Bot bot;
  Stopwatch frameWatch;
};

}  // namespace bench
