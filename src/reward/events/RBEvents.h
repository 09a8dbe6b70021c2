/*
 * Keys that the reward code passes to RBEventManager, held as compile-time string views so that a
 * sender and its listeners share one spelling. The key carries no type, so a sender's argument and
 * the handler's parameter have to be kept in step by hand, with the note behind a name as the
 * guide. Prefixes follow no single scheme: ADRBSucc reads "RB_ADRBSucc", while the text of
 * ADRB_PlayStart equals its constant. Use the constant rather than a guessed string.
 */
#pragma once

#include <string_view>

/// The names of the red-bag events, with the argument of each that has one.
namespace RBSDKWrapper::RBEvents {

inline constexpr std::string_view Relogin_Trigger = "RB_Relogin_Trigger";  // std::string
inline constexpr std::string_view LoginExit_Trigger = "RB_LoginExit_Trigger";
inline constexpr std::string_view WithDrawSucc = "RB_WithDrawSucc";
inline constexpr std::string_view ADRBSucc = "RB_ADRBSucc";
inline constexpr std::string_view ADRB_PlayStart = "ADRB_PlayStart";
inline constexpr std::string_view AdRBFail = "RB_AdRBFail";
inline constexpr std::string_view FullScreenAd_Closed = "FullScreenAd_Closed";
inline constexpr std::string_view ShowTips = "RB_ShowTips";
inline constexpr std::string_view AdLoadingState = "RB_AdLoadingState";  // bool
inline constexpr std::string_view IBUState_Dirty = "IBUState_Dirty";
inline constexpr std::string_view InstallAppCheck = "InstallAppCheck";
inline constexpr std::string_view GiveUpRedpacket = "GiveUpRedpacket";
inline constexpr std::string_view ClickCloseHb = "ClickCloseHb";
inline constexpr std::string_view OnQuestRefresh = "OnQuestRefresh";
inline constexpr std::string_view OnWindowClose = "OnWindowClose";
inline constexpr std::string_view OnShowRPTips = "OnShowRPTips";  // std::string
inline constexpr std::string_view UserLv_Dirty = "UserLv_Dirty";  // bool isInit
// Sent in place of a coin flight when the RB balance has no object to fly to. FRB_Refresh does the
// same for the other balance.
inline constexpr std::string_view RB_Refresh = "RB_Refresh";
inline constexpr std::string_view UIRBGainRedBag_Close = "UIRBGainRedBag_Close";
inline constexpr std::string_view RedBagGain_Double = "RedBagGain_Double";  // serves as an ad point
inline constexpr std::string_view RequestWithDrawTaskState_Succ = "RequestWithDrawTaskState_Succ";
inline constexpr std::string_view RBConstOpenRBPg_Dirty = "RBConstOpenRBPg_Dirty";
inline constexpr std::string_view FRB_Refresh = "FRB_Refresh";
inline constexpr std::string_view FRB_RefreshWithdrawDesc = "FRB_RefreshWithdrawDesc";
inline constexpr std::string_view WithdDrawAlert_Close = "WithdDrawAlert_Close";
inline constexpr std::string_view NextLv = "NextLv";
// Follows the removal of chance rows, whereas the similarly named FRBExtraWithdraw_Dirty follows
// an accepted extra withdrawal.
inline constexpr std::string_view FRBExtraWithdrawChange_Dirty = "FRBExtraWithdrawChange_Dirty";
inline constexpr std::string_view FRBExtraWithdraw_Dirty = "FRBExtraWithdraw_Dirty";
// Carries the end time of the spent chance in UTC milliseconds, which a row compares with its own.
inline constexpr std::string_view FRBExtrawTurntableClose = "FRBExtrawTurntableClose";  // std::int64_t
inline constexpr std::string_view RBWithdrawContent_Dirty = "RBWithdrawContent_Dirty";
inline constexpr std::string_view FRBGainRedBag_Show = "FRBGainRedBag_Show";
// Carries no argument: the prize window reads the result from FRBManagerServer's coinChangeData.
inline constexpr std::string_view FRBExtraGainRB_DataChange = "FRBExtraGainRB_DataChange";
inline constexpr std::string_view FRBServer_SignData_Dirty = "FRBServer_SignData_Dirty";
inline constexpr std::string_view FRBServer_RedPackerReward_Dirty = "FRBServer_RedPackerReward_Dirty";
inline constexpr std::string_view FRBServer_RedPacketWithdrawalItems_Dirty = "FRBServer_RedPacketWithdrawalItems_Dirty";
inline constexpr std::string_view FRBServer_RedPackerReward_Ad_Show = "FRBServer_RedPackerReward_Ad_Show";
inline constexpr std::string_view RefreshAd = "RefreshAd";

}  // namespace RBSDKWrapper::RBEvents
