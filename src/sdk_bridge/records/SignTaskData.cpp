/*
 * Ties the keys of the sign-in records to their members, from the day's state down to the single
 * milestone.
 */
#include "sdk_bridge/records/SignTaskData.h"

#include "engine/reflect/Fields.h"

namespace DaxNative::Ads {

void SignTaskItemData::Describe(engine::Fields<SignTaskItemData>& fields) {
  fields.Add("day", &SignTaskItemData::day)
      .Add("title", &SignTaskItemData::title)
      .Add("amountDesc", &SignTaskItemData::amountDesc)
      .Add("needClockInDays", &SignTaskItemData::needClockInDays)
      .Add("alreadyClockInDays", &SignTaskItemData::alreadyClockInDays);
}

// The milestones sit under a key of their own, so a bare array does not fit this record until it
// is wrapped as {"data":[...]}.
void SignTaskListData::Describe(engine::Fields<SignTaskListData>& fields) {
  fields.Add("data", &SignTaskListData::data);
}

// `listData` is a record and not an array, which nests the milestones two keys deep:
// {"listData":{"data":[...]}}.
void SignTaskData::Describe(engine::Fields<SignTaskData>& fields) {
  fields.Add("needViewAdCount", &SignTaskData::needViewAdCount)
      .Add("alreadyViewAdCount", &SignTaskData::alreadyViewAdCount)
      .Add("canCompletedCount", &SignTaskData::canCompletedCount)
      .Add("todayAlreadyClockIn", &SignTaskData::todayAlreadyClockIn)
      .Add("listData", &SignTaskData::listData);
}

}  // namespace DaxNative::Ads
