#pragma once

#include <string>

#include "foundation/save/SerializableDictionary.h"

/// The player's saved progress. Levels count from 0.
struct DataSave {
  using WithDrawList = SerializableDictionary<std::string, int>;

  WithDrawList propData;         ///< How many are held, under "prop_" and the kind's name.
  WithDrawList levelStarRecord;  ///< The best stars, under "star_" and the level.
  int firstRBGain = 0;           ///< 1 once the first-withdraw promotion has been shown.
  int firstWithdraw = 0;
  int lv = 0;     ///< The highest level reached.
  int preLv = 0;  ///< The level last started.
  int roleExp = 0;
  bool isFirstGame = true;

  static void Describe(engine::Fields<DataSave>& fields);
  /// Mends the values of an edited or damaged save that the game could not go on with.
  void BringIntoRange();
};
