#pragma once

#include <array>
#include <span>
#include <string_view>

namespace DaxNative::RedPacket {

/// A daily quest, which is claimed step by step.
struct QuestData {
  int id;
  bool nextDayRefresh;
  std::span<const int> total;    ///< The target of each step.
  std::string_view description;  ///< "{x}" stands for the present target.
  std::string_view rewardString;
  bool enableQuest;  ///< Whether the board shows it.
};

/// The fixed values of the red-packet module.
namespace RedpacketConfig {

inline constexpr int FreeRedpacketLevel = 3;
inline constexpr float ClickOnStraightMax = 99;
inline constexpr int RollAmountMax = 10;
/// The yuan needed for a withdrawal.
inline constexpr int TotalMoneyMax = 100;
/// Only a player with more yuan than this may turn a red packet down.
inline constexpr float MoneyFirstCheck = 20;
inline constexpr std::string_view URL_Privacy_Policy = "pages/privacy.html";
inline constexpr std::string_view URL_User_Agreement = "pages/agreement.html";

/// The ids of the quests, which are also their places in the table.
enum QuestId { kPlayTimeQuest, kLevelQuest, kRedpacketQuest, kSignQuest, kWithdrawQuest, kPurchaseQuest };

inline constexpr std::array kMinuteTargets{5, 10, 15, 30, 45, 60};
inline constexpr std::array kLevelTargets{5, 10, 15, 20, 25, 30};
inline constexpr std::array kRedpacketTargets{3, 6, 9, 12, 15, 18};
inline constexpr std::array kSignTargets{1};
inline constexpr std::array kWithdrawTargets{1, 2};
inline constexpr std::array kPurchaseTargets{1, 2, 3, 4, 5, 6};
inline constexpr std::string_view kQuestReward = "奖励:现金红包";

inline constexpr std::array<QuestData, 6> Quests{{
    {kPlayTimeQuest, true, kMinuteTargets, "累计在线{x}分钟", kQuestReward, true},
    {kLevelQuest, true, kLevelTargets, "累计通关{x}关", kQuestReward, true},
    {kRedpacketQuest, true, kRedpacketTargets, "累积打开{x}个红包", kQuestReward, true},
    {kSignQuest, true, kSignTargets, "进行签到{x}次", kQuestReward, true},
    {kWithdrawQuest, true, kWithdrawTargets, "提现功能申请提现{x}次", kQuestReward, true},
    {kPurchaseQuest, true, kPurchaseTargets, "累计购买道具{x}次", kQuestReward, false},
}};

}  // namespace RedpacketConfig
}  // namespace DaxNative::RedPacket
