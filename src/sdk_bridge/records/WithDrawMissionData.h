#pragma once

#include <string>
#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace DaxNative::Ads {

/// One amount that can be withdrawn.
struct WithDrawJsonMissionData {
  int curMoney = 0;  ///< In cents.
  int needCount = 0;
  int status = 0;  ///< -1 and 1: not yet withdrawn.
  int taskType = 0;
  int itemType = 0;     ///< 1: of the real red bags. 2: of the server red packets.
  int remainTimes = 0;  ///< Withdrawals left today.
  int totalCount = 0;   ///< The price in coins.

  static void Describe(engine::Fields<WithDrawJsonMissionData>& fields);
};

/// The withdraw items.
struct WithDrawMissionData {
  std::vector<WithDrawJsonMissionData> datas;

  static void Describe(engine::Fields<WithDrawMissionData>& fields);
};

/// One amount of the server red packets, and the conditions for withdrawing it.
struct WithDrawJsonMissionFalseData {
  int amount = 0;  ///< In cents.
  int number = 0;  ///< The price in coins.
  int dailyWithdrawalTimes = 1;
  int alreadyLevel = 0;
  int needLevel = 0;
  int alreadyLoginDays = 0;
  int needLoginDays = 0;
  int adWatchedCount = 0;

  static void Describe(engine::Fields<WithDrawJsonMissionFalseData>& fields);
};

/// The withdraw items of the server red packets.
struct WithDrawMissionFalseData {
  std::vector<WithDrawJsonMissionFalseData> amountList;

  static void Describe(engine::Fields<WithDrawMissionFalseData>& fields);
};

/// One past withdrawal, in the SDK's own words.
struct TxRecordData {
  std::string type;
  int money = 0;  ///< In cents.
  std::string date;
  std::string state;

  static void Describe(engine::Fields<TxRecordData>& fields);
};

/// The past withdrawals.
struct TxRecordMissionData {
  std::vector<TxRecordData> data;

  static void Describe(engine::Fields<TxRecordMissionData>& fields);
};

}  // namespace DaxNative::Ads
