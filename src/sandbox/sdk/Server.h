#pragma once

#include <map>

#include "engine/core/RandomSource.h"
#include "engine/java/JavaObject.h"
#include "sandbox/account/AccountStore.h"
#include "sandbox/sdk/Worker.h"

namespace sandbox {

/// What a request that could not be saved is refused with.
inline constexpr const char* kUnsavedAccount = "模拟账户保存失败，请稍后重试";

/// One request as the server's thread handles it: a draft of the account, and the answers to send once it is saved.
class Session {
 public:
  Session(Account account, Count localMillis, engine::RandomSource& chance);

  template <class... Args>
  void Answer(const engine::JavaObject& listener, const char* method, const Args&... arguments) {
    if (listener) answers.push_back([=] { listener.Call(method, arguments...); });
  }

  Account account;
  const Count localMillis;
  engine::RandomSource& chance;

 private:
  friend class Server;
  std::vector<std::function<void()>> answers;
};

/// The far side of the simulated SDK: it owns the account and the listeners, and works on a thread of its own.
class Server {
 public:
  using Handler = std::function<void(Session&)>;
  using RefusalHandler = std::function<void(Session&, const std::string& message)>;

  Server(const std::filesystem::path& profile, std::uint64_t seed);

  /// Has `handle` run after this frame. If it refuses, or its changes cannot be saved, nothing of it counts and
  /// `refused` answers in its place. Main thread only.
  void Request(Handler handle, RefusalHandler refused = {});
  /// The account as it stands today. Main thread only.
  Account Current() const;
  /// While the account cannot be saved, has its thread try again. Main thread only.
  void RetrySaving();
  /// Whether a change to the account could be saved now. The account is written again to find out, so this waits for
  /// the thread, but not for the requests of this frame. Main thread only.
  bool CanSave();
  /// Whether the account could not be saved last time. Nothing that would move money is then paid.
  bool isSaveFailing() const { return store.isFailing(); }
  /// Whether the account's file and its spare copy were found damaged at the start, so that it began afresh.
  bool isSaveLost() const { return store.isLost(); }

  /// Remembers the latest listener of each interface.
  void Keep(const engine::JavaObject& listener);
  /// Null when none was given.
  engine::JavaObject Listener(std::string_view interfaceName) const;

  Worker& worker() { return mWorker; }

 private:
  void Serve(Count localMillis, const Handler& handle, const RefusalHandler& refused);
  void Commit(Count localMillis, const Handler& handle);

  AccountStore store;
  engine::RandomSource chance;

  mutable std::mutex mutex;
  Account account;  // written by the worker alone, which therefore reads it unlocked
  std::map<std::string, engine::JavaObject, std::less<>> listeners;

  Worker mWorker;  // last, so that its jobs end before the rest goes
};

}  // namespace sandbox
