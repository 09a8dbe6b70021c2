#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace QOR {

/// (current, total, fromVideo)
using OnMoneyChanged = engine::Callback<double, double, bool>;
using OnNoParamsCallback = engine::Callback<>;
using OneStrParamCallback = engine::Callback<const std::string&>;
/// (todayAlready, taskJsonArrayStr)
using OnTxTaskStateCallback = engine::Callback<bool, const std::string&>;
/// (url, name, coins, number)
using OnLoginSuccessCallBack = engine::Callback<const std::string&, const std::string&, int, int>;
/// (needViewAdCount, alreadyViewAdCount, canCompletedCount, todayAlreadyClockIn, tasksStr)
using SignTaskCallback = engine::Callback<int, int, int, bool, const std::string&>;
/// (level)
using UserUpgradeCallback = engine::Callback<int>;
/// (result)
using DoSignCallback = engine::Callback<bool>;
/// (pageIndex, resposeJson)
using QuestionsCallback = engine::Callback<int, const std::string&>;
/// (type)
using OnNoParamCallback = engine::Callback<int>;
/// (request), the number that the withdrawal was sent with
using WithdrawnCallback = engine::Callback<int>;
/// (request, msg)
using WithdrawFailedCallback = engine::Callback<int, const std::string&>;

/// One handler for each callback of the SDK, run on the main thread. An event whose field is empty is dropped.
struct QorCallbacks {
  OnMoneyChanged MoneyChanged;
  WithdrawFailedCallback WxTxFailCallback;
  OneStrParamCallback RankingCallback;
  OneStrParamCallback CoinsChanged;
  OneStrParamCallback TxRecordCallback;
  OneStrParamCallback RedPacketWithdrawalItemsCallback;
  OneStrParamCallback RedPacketChanged;
  OnNoParamsCallback NoMoneyCallback;
  WithdrawnCallback WxTxSuccessCallback;
  OnNoParamsCallback VideoSuccessCallback;
  OneStrParamCallback VideoErrorCallback;
  OnNoParamsCallback VideoStartCallback;
  OneStrParamCallback VideoCloseCallback;
  OneStrParamCallback LoginFailCallBack;
  OnNoParamsCallback LoginExitCallBack;
  OneStrParamCallback ReLoginCallBack;
  OnTxTaskStateCallback TxTaskStateCallback;
  OnLoginSuccessCallBack LoginSuccessCallBack;
  QuestionsCallback OnQuestionsCallback;
  SignTaskCallback OnSignTaskCallback;
  UserUpgradeCallback OnUserUpgrade;
  DoSignCallback OnDoSignCallback;
  QOR::OnNoParamCallback OnNoParamCallback;
};

}  // namespace QOR
