/*
 * Ties the keys of the withdrawal records to their members. There are three pairs, each an item
 * record and a list record that holds a vector of it: the real red bags' items, those of the
 * server red packets, and the past withdrawals. The pairs share no fields, and each list has its
 * own key.
 */
#include "sdk_bridge/records/WithDrawMissionData.h"

#include "engine/reflect/Fields.h"

namespace DaxNative::Ads {

void WithDrawJsonMissionData::Describe(engine::Fields<WithDrawJsonMissionData>& fields) {
  fields.Add("curMoney", &WithDrawJsonMissionData::curMoney)
      .Add("needCount", &WithDrawJsonMissionData::needCount)
      .Add("status", &WithDrawJsonMissionData::status)
      .Add("taskType", &WithDrawJsonMissionData::taskType)
      .Add("itemType", &WithDrawJsonMissionData::itemType)
      .Add("remainTimes", &WithDrawJsonMissionData::remainTimes)
      .Add("totalCount", &WithDrawJsonMissionData::totalCount);
}

// The key here is "datas", while the other two lists use "amountList" and "data", so the text of
// one list does not fill another.
void WithDrawMissionData::Describe(engine::Fields<WithDrawMissionData>& fields) {
  fields.Add("datas", &WithDrawMissionData::datas);
}

// Progress and target travel as separate fields, such as `alreadyLevel` and `needLevel`; no single
// status sums them up as in WithDrawJsonMissionData.
void WithDrawJsonMissionFalseData::Describe(engine::Fields<WithDrawJsonMissionFalseData>& fields) {
  fields.Add("amount", &WithDrawJsonMissionFalseData::amount)
      .Add("number", &WithDrawJsonMissionFalseData::number)
      .Add("dailyWithdrawalTimes", &WithDrawJsonMissionFalseData::dailyWithdrawalTimes)
      .Add("alreadyLevel", &WithDrawJsonMissionFalseData::alreadyLevel)
      .Add("needLevel", &WithDrawJsonMissionFalseData::needLevel)
      .Add("alreadyLoginDays", &WithDrawJsonMissionFalseData::alreadyLoginDays)
      .Add("needLoginDays", &WithDrawJsonMissionFalseData::needLoginDays)
      .Add("adWatchedCount", &WithDrawJsonMissionFalseData::adWatchedCount);
}

void WithDrawMissionFalseData::Describe(engine::Fields<WithDrawMissionFalseData>& fields) {
  fields.Add("amountList", &WithDrawMissionFalseData::amountList);
}

// Only `money` is a number here; `state` is text, unlike the integer `status` of an item on offer.
void TxRecordData::Describe(engine::Fields<TxRecordData>& fields) {
  fields.Add("type", &TxRecordData::type)
      .Add("money", &TxRecordData::money)
      .Add("date", &TxRecordData::date)
      .Add("state", &TxRecordData::state);
}

void TxRecordMissionData::Describe(engine::Fields<TxRecordMissionData>& fields) {
  fields.Add("data", &TxRecordMissionData::data);
}

}  // namespace DaxNative::Ads
