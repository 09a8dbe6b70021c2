#pragma once

#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/java/JavaProxy.h"
#include "sandbox/SandboxSettings.h"
#include "sandbox/sdk/Answers.h"
#include "sandbox/sdk/Server.h"

namespace sandbox {

class SandboxScreen;

/// The simulated reward SDK, under the real one's name and with all its methods. Queries are answered at once from
/// the account; requests go to the server and are answered from its thread.
class MoneyAdsManager final : public engine::JavaProxy {
 public:
  static constexpr const char* kClassName = "com.rumo.MoneyAdsManager";

  /// `isForPayout` says whether the plain or full-screen video that the game asks for now leads to a payout.
  MoneyAdsManager(SandboxSettings settings, SandboxScreen& screen, std::function<bool()> isForPayout);

  Server& server() { return mServer; }

 private:
  static constexpr std::string_view kMoneyListener = "com.rumo.IMoneyChangedListener";
  static constexpr std::string_view kVideoListener = "com.rumo.IVideoAdListener";
  static constexpr std::string_view kLoginListener = "com.rumo.ILoginCallBack";
  static constexpr std::string_view kCoinsListener = "com.rumo.ICoinsChangeListener";
  static constexpr std::string_view kQuestionsListener = "com.rumo.QuestionsCallbackListener";
  static constexpr std::string_view kRedPacketListener = "com.rumo.listeners.IRedPacketChangeListener";
  static constexpr std::string_view kUpgradeListener = "com.rumo.listeners.UserUpgradeListener";
  static constexpr std::string_view kSignListener = "com.rumo.listeners.SignTasksListener4Vexo";
  static constexpr std::string_view kRankingListener = "com.rumo.listeners.IOneStrParamListener";

  void DefineStartUp();
  void DefineFixedAnswers();
  void DefineUser();
  void DefineBalances();
  void DefineWithdrawals();
  void DefineSignIn();
  void DefineVideos();
  void DefineAdsAndPages();
  void DefinePromotedApps();

  /// A method that always gives this value.
  template <class Value>
  void DefineConstant(const char* method, Value value) {
    Define(method, [value] { return value; });
  }
  /// A method that reads today's account.
  template <class Read>
  void DefineQuery(const char* method, Read read) {
    Define(method, [this, read] { return read(mServer.Current()); });
  }
  /// A method without arguments that the server handles.
  void DefineRequest(const char* method, Server::Handler handle, Server::RefusalHandler refused = {});
  /// A method that only shows a note in place of an ad or a page.
  void DefineNote(const char* method, std::string note);

  /// Answers through the long-lived listener of that interface.
  template <class... Args>
  void Tell(Session& session, std::string_view listener, const char* method, const Args&... arguments) {
    session.Answer(mServer.Listener(listener), method, arguments...);
  }
  void TellCoins(Session& session, Payment payment, Cause cause);
  void TellMoney(Session& session, Payment payment, bool fromVideo);
  /// A refusal names why nothing was paid.
  void TellRedPackets(Session& session, Payment payment, std::string_view refusal = {});
  void TellSignState(Session& session);

  void RequestWithdrawal(const engine::JavaObject& listener, Server::Handler withdraw);
  void RequestInstall(std::string package);

  using PaymentHandler = std::function<void(Session&, Payment)>;
  void PlayRewardedVideo(int rewardType, int entranceType);
  /// Shows the video card; `paid` answers when it has run to its end, `failed` in every other case.
  void PlayVideo(Video video, PaymentHandler paid, Server::RefusalHandler failed);
  /// Has `refused` answer in the next frame, as any request that is refused does.
  void Refuse(const Refusal& refusal, Server::RefusalHandler refused);
  /// Whether the account must keep what the video leads to. A red-bag video pays, and so does a plain or a full-screen
  /// one after which the game asks the server for red packets or sends a withdrawal. The game rewards any other video
  /// itself. Main thread.
  bool IsPaid(Video video) const;
  void AdmitVideo(Video video, bool isPaid);
  void FinishVideo(Session& session, Video video, const PaymentHandler& paid);
  void TellVideoClosed(Session& session);
  void PlayFullScreenVideo();

  const SandboxSettings settings;
  const engine::Ref<SandboxScreen> screen;
  const std::function<bool()> isForPayout;
  std::optional<Count> lastRedBagVideoMillis;
  Server mServer;  // last: its thread uses the rest
};

}  // namespace sandbox
