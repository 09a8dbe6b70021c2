#pragma once

#include <string>

#include "sandbox/SandboxSettings.h"
#include "sandbox/account/Rewards.h"

// The texts that the SDK's answers are made of; all but the last three are JSON.
namespace sandbox {

/// What caused a coin change.
enum class Cause { Task = 0, Video = 1, AppInstall = 2, Yesterday = 4, FullScreenVideoClosed = 5 };

/// A count as Java's int, which stops at its largest value.
int ToInt(Count count);

/// `account` is as it stands after the payment.
std::string CoinChangeText(const Account& account, Payment payment, Cause cause);
/// A gift that was asked for and refused is a change of nothing that says why.
std::string RedPacketChangeText(const Account& account, Payment payment, std::string_view refusal = {});
std::string WithdrawItemsText(const Account& account);
std::string WithdrawRecordsText(const Account& account);
std::string RedPacketGoalsText(const Account& account);
/// The milestones not yet claimed.
std::string MilestonesText(const Account& account);
std::string GameConfigText(const SandboxSettings& settings);
std::string RewardConfigText();
std::string AppListText(const Account& account);

/// "name_icon_state", or nothing while no app is on offer.
std::string AppOfferText(const Account& account);
/// A QR code of the build's share address, as a base64 PNG of `side` pixels square; empty when it does not fit.
std::string ShareQrText(int side);
/// "0.30"
std::string YuanText(Count cents);

}  // namespace sandbox
