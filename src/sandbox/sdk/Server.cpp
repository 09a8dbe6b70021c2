/*
 * Handles requests one after another on the worker's thread, each against a draft of the account.
 * `Request` queues, `Serve` turns exceptions into refusals, and `Commit` saves the draft,
 * publishes it and then sends the answers. The mutex covers the account and the listeners for
 * readers on other threads.
 */
#include "sandbox/sdk/Server.h"

#include "engine/core/Runtime.h"

namespace sandbox {

using namespace engine;

Session::Session(Account account, Count localMillis, RandomSource& chance)
    : account(std::move(account)), localMillis(localMillis), chance(chance) {
  // `this->` matters: the parameter of the same name has already been moved from.
  this->account.AdvanceTo(localMillis);
}

Server::Server(const std::filesystem::path& profile, std::uint64_t seed)
    : store(profile), chance(seed), account(store.Load()) {}

void Server::Request(Handler handle, RefusalHandler refused) {
  // The time is taken when the request is made, so a job held back in the queue does not get a
  // later one.
  mWorker.Post([this, now = Time().localMillis(), handle = std::move(handle), refused = std::move(refused)] {
    Serve(now, handle, refused);
  });
}

void Server::Serve(Count localMillis, const Handler& handle, const RefusalHandler& refused) {
  std::string message;
  try {
    return Commit(localMillis, handle);
  } catch (const Refusal& refusal) {
    message = refusal.what();
  } catch (const DatabaseError&) {
    message = kUnsavedAccount;
  }
  // The failed draft is gone, so this one starts from the unchanged account. Only its answers are
  // used; changes that `refused` makes to it are not kept.
  Session session(account, localMillis, chance);
  if (refused) refused(session, message);
  for (const auto& answer : session.answers) answer();
}

void Server::Commit(Count localMillis, const Handler& handle) {
  Session session(account, localMillis, chance);
  handle(session);
  // Saving comes first: if it throws, `account` stays as it was and no answer is sent. It also
  // runs outside the lock, so `Current` need not wait for the write.
  store.Save(session.account);
  {
    const std::scoped_lock lock(mutex);
    account = session.account;
  }
  for (const auto& answer : session.answers) answer();
}

Account Server::Current() const {
  const std::scoped_lock lock(mutex);
  Account today = account;
  // Only the copy moves on to today; the stored account is left alone.
  today.AdvanceTo(Time().localMillis());
  return today;
}

void Server::RetrySaving() {
  if (store.isFailing()) mWorker.Post([this] { store.Retry(account); });
}

bool Server::CanSave() {
  bool canSave = false;
  // `RunNow` returns after the job has ended, so the job may write to this local.
  mWorker.RunNow([this, &canSave] { canSave = store.Rewrite(account); });
  return canSave;
}

void Server::Keep(const JavaObject& listener) {
  const std::scoped_lock lock(mutex);
  listeners.insert_or_assign(listener.className(), listener);
}

JavaObject Server::Listener(std::string_view interfaceName) const {
  const std::scoped_lock lock(mutex);
  const auto found = listeners.find(interfaceName);
  return found == listeners.end() ? JavaObject() : found->second;
}

}  // namespace sandbox
