/*
 * Keeps a list of distinct event keys and stores it as JSON in a preference.
 */
#include "sdk_bridge/analytics/EventCache.h"

#include <algorithm>

#include "engine/reflect/Records.h"
#include "engine/storage/Preferences.h"
#include "foundation/save/SaveManager.h"

namespace DaxNative::Analytics {

using namespace engine;

// This name is the key in the stored JSON, so renaming it would lose saved lists.
void EventCache::Describe(Fields<EventCache>& fields) { fields.Add("events", &EventCache::events); }

void EventCache::Load(std::string_view preference) {
  if (auto saved = SaveManager::ReadRecord<EventCache>(preference)) *this = std::move(*saved);
}

void EventCache::Save(std::string_view preference) const { Prefs().SetString(preference, ToJson(*this)); }

// Changes only the memory; Save must follow.
bool EventCache::Add(const std::string& key) {
  if (std::ranges::find(events, key) != events.end()) return false;
  events.push_back(key);
  return true;
}

}  // namespace DaxNative::Analytics
