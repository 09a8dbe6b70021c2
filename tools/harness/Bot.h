#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Error.h"
#include "engine/input/ScriptedPointer.h"
#include "game/props/E_PropType.h"

namespace harness {

/// Plays the current runtime as a sensible player would. It may look at anything, but acts through the pointer alone.
/// Whatever it is asked to do, it throws engine::Error when it has not got there after a long while of game time.
class Bot {
 public:
  using Goal = std::function<bool()>;

  /// The board has had no move for a long while, and no prop has brought one.
  class OutOfMoves : public engine::Error {
   public:
    using Error::Error;
  };

  /// A brisk player.
  Bot() = default;
  explicit Bot(float secondsPerTurn);
  /// A level is in play, and no window lies over it.
  static bool IsBoardOpen();

  /// Leaves windows and makes moves until the goal is reached, which it asks in every frame.
  void PlayUntil(std::string_view what, const Goal& goal);
  /// The same without touching the board.
  void LeaveWindowsUntil(std::string_view what, const Goal& goal);

  /// Goes from wherever it is, the login included, to a board that takes taps.
  void ReachBoard();
  /// Plays until the level is passed. The windows that follow are left to the next request.
  void PassLevel();
  /// Uses a hand-held prop and waits for its end. With none in stock it watches the video first.
  void UseProp(E_PropType type);

  int boardTaps() const { return mBoardTaps; }
  int propsForWantOfMove() const { return mPropsForWantOfMove; }

 private:
  enum class Board { Play, LeaveAlone };

  void Pursue(std::string_view what, const Goal& goal, Board board);
  bool LeaveWindow();
  void MakeMove();

  engine::ScriptedPointer pointer;
  int framesPerTurn = 40;
  /// The index of the way on that was taken last.
  std::size_t lastWayOn = -1;
  int pressesInARow = 0;
  int turnsWithoutMove = 0;
  int mBoardTaps = 0;
  int mPropsForWantOfMove = 0;
};

}  // namespace harness
