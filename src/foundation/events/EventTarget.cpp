/*
 * Keeps an ordered list of listeners for each event name, with their argument types hidden behind
 * a common base. Adding, removing and dispatching reach a list through Find, which first drops
 * listeners that are no longer alive. A name goes from the map along with its last listener.
 */
#include "foundation/events/EventTarget.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace DaxEvents {

void EventTarget::RemoveTarget(const engine::Object& owner) {
  for (auto& [eventType, entry] : ListenerDictionary) {
    std::erase_if(entry, [&owner](const auto& listener) { return listener->owner() == owner.handle(); });
  }
  std::erase_if(ListenerDictionary, [](const auto& named) { return named.second.empty(); });
}

void EventTarget::RemoveNamesHeardBy(const engine::Object& owner) {
  std::erase_if(ListenerDictionary, [&owner](const auto& named) {
    return std::ranges::any_of(named.second,
                               [&owner](const auto& listener) { return listener->owner() == owner.handle(); });
  });
}

void EventTarget::Add(std::string_view eventType, std::shared_ptr<const Listener> listener) {
  Entry* entry = Find(eventType);
  if (!entry) {
    ListenerDictionary.emplace(eventType, Entry{std::move(listener)});
    return;
  }
  // Find never returns an empty list, and mixed types are refused below, so the first listener
  // speaks for all.
  const Listener& first = *entry->front();
  const Listener& added = *listener;
  if (typeid(first) != typeid(added)) {
    engine::LogError(fmt::format("Linsten: {} Error,You Must linsten Same Signed Function", eventType));
  } else if (entry->size() > 1 || !first.Equals(added)) {
    // A repeat is passed over only while it is the sole entry: adding A, B, A keeps A twice.
    entry->push_back(std::move(listener));
  }
}

void EventTarget::RemoveLast(std::string_view eventType, const Listener& listener) {
  Entry* entry = Find(eventType);
  if (!entry) return;
  const auto last =
      std::find_if(entry->rbegin(), entry->rend(), [&listener](const auto& known) { return known->Equals(listener); });
  // A reverse iterator's base() lies one past its element, hence the step back.
  if (last != entry->rend()) entry->erase(std::prev(last.base()));
  if (entry->empty()) ListenerDictionary.erase(ListenerDictionary.find(eventType));
}

EventTarget::Entry EventTarget::Snapshot(std::string_view eventType) {
  const Entry* entry = Find(eventType);
  // The copy lets listeners add or remove others during a dispatch. One removed midway is still
  // called in that round.
  return entry ? *entry : Entry{};
}

EventTarget::Entry* EventTarget::Find(std::string_view eventType) {
  const auto found = ListenerDictionary.find(eventType);
  if (found == ListenerDictionary.end()) return nullptr;
  std::erase_if(found->second, [](const auto& listener) { return !listener->isAlive(); });
  if (!found->second.empty()) return &found->second;
  ListenerDictionary.erase(found);
  return nullptr;
}

void EventTarget::ReportWrongArguments(std::string_view eventType) {
  engine::LogFault(fmt::format("event \"{}\" was raised with arguments that its listeners do not take", eventType));
}

}  // namespace DaxEvents
