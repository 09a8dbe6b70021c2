#pragma once

#include <string>
#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace DaxNative::Ads {

/// One sign-in milestone.
struct SignTaskItemData {
  int day = 1;
  std::string title;
  std::string amountDesc;  ///< The reward, as the player reads it.
  int needClockInDays = 0;
  int alreadyClockInDays = 0;

  static void Describe(engine::Fields<SignTaskItemData>& fields);
};

/// The sign-in milestones.
struct SignTaskListData {
  std::vector<SignTaskItemData> data;

  static void Describe(engine::Fields<SignTaskListData>& fields);
};

/// The state of today's sign-in.
struct SignTaskData {
  int needViewAdCount = 0;
  int alreadyViewAdCount = 0;
  int canCompletedCount = 0;
  bool todayAlreadyClockIn = false;
  SignTaskListData listData;

  static void Describe(engine::Fields<SignTaskData>& fields);
};

}  // namespace DaxNative::Ads
