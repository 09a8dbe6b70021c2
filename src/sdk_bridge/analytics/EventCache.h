#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace DaxNative::Analytics {

/// The once-only events that a reporter has seen, as they are kept in a preference.
struct EventCache {
  std::vector<std::string> events;

  static void Describe(engine::Fields<EventCache>& fields);

  /// A preference that is missing or unreadable changes nothing.
  void Load(std::string_view preference);
  void Save(std::string_view preference) const;
  /// False when it is known already.
  bool Add(const std::string& key);
};

}  // namespace DaxNative::Analytics
