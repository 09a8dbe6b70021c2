#pragma once

#include <cstdint>
#include <ostream>

#include "app_support/GameTest.h"

/// What a player has earned. Each figure only ever grows.
struct Progress {
  /// That of the running game.
  static Progress Now();

  bool Includes(const Progress& earlier) const {
    return level >= earlier.level && stars >= earlier.stars && coins >= earlier.coins;
  }
  bool operator==(const Progress&) const = default;

  int level = 0;
  int stars = 0;
  std::int64_t coins = 0;  ///< In both purses, and withdrawn.
};

std::ostream& operator<<(std::ostream& out, const Progress& progress);

/// The whole game with its cash features, on a profile that meets with trouble. No game runs until it is started.
class SurvivalTest : public GameTest {
 protected:
  SurvivalTest();
  void SetUp() override {}

  /// Starts the game anew, as far as the loading screen, where it has read the profile.
  void Start();
  /// What the player was told since last asked.
  std::vector<std::string> TakeNotices();

  /// The same in every run, except that --gtest_shuffle gives each repetition the seed that it prints.
  engine::RandomSource chance;
};
