#pragma once

#include <array>

#include "engine/core/Runtime.h"

/// The number and the score of the level being played.
class GameData final : public engine::Object {
 public:
  /// Levels are numbered from 0, and start over after the last.
  static constexpr int mMaxLv = 200;
  /// The points for the first, second… fruit of a group; each further one counts as the last.
  static constexpr std::array scoreGainArr{30, 40, 50, 70, 90, 110, 140};
  /// The scores that light the three stars; the last fills the bar.
  static constexpr std::array scoreStage{4000, 8000, 12000};

  static GameData& I() { return engine::Single<GameData>(); }

  /// Clears the score for a new level.
  void Init();
  /// Adds the score of a group of that many fruits, and raises "Data_Score_Dirty" with the stage just reached, or -1.
  void ScoreDirty(int groupSize);
  int score() const { return mScore; }
  /// From 1 to 3.
  static int GetStarNum(int score);

  int lv() const { return mLv; }
  void setLv(int lv);
  /// Passes the level: saves its stars, moves on and tells the reward layer.
  void NextLv();

  /// The daily top-up of the held props that have run low.
  void ResetPropData();

  /// The last of `scoreStage` that the score has reached; -1 for none.
  int stageIndex = 0;
  /// How full the score bar is, from 0 to 1.
  float scorePg = 0;

 private:
  int mScore = 0;
  int mLv = 0;
};
