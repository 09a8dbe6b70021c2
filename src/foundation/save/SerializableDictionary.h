#pragma once

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/reflect/Fields.h"

/// A small map that a saved record can hold: in JSON it is the two lists "keys" and "values". Pairs stay in the order
/// in which they were added.
template <class TKey, class TValue>
class SerializableDictionary {
 public:
  using Pair = std::pair<TKey, TValue>;

  static void Describe(engine::Fields<SerializableDictionary>& fields) {
    fields.Add("keys", &SerializableDictionary::keys).Add("values", &SerializableDictionary::values);
  }

  /// The key's value, added as a default one when absent.
  TValue& operator[](const TKey& key) {
    const auto found = std::ranges::find(pairs, key, &Pair::first);
    return (found != pairs.end() ? *found : pairs.emplace_back(key, TValue{})).second;
  }
  /// The key's value; `fallback` when absent.
  TValue Get(const TKey& key, TValue fallback = {}) const {
    const auto found = std::ranges::find(pairs, key, &Pair::first);
    return found != pairs.end() ? found->second : fallback;
  }
  bool Contains(const TKey& key) const { return std::ranges::find(pairs, key, &Pair::first) != pairs.end(); }
  /// False when the key was absent.
  bool Remove(const TKey& key) {
    return std::erase_if(pairs, [key](const Pair& pair) { return pair.first == key; }) > 0;
  }
  void Clear() { pairs.clear(); }

  int size() const { return static_cast<int>(pairs.size()); }
  bool empty() const { return pairs.empty(); }
  auto begin() const { return pairs.begin(); }
  auto end() const { return pairs.end(); }

  /// The pairs as they were last written or read, not as they are now: a caller that needs them as they are copies
  /// them from begin() to end().
  std::map<TKey, TValue> ToDictionary() const {
    std::map<TKey, TValue> lastWritten;
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) lastWritten[keys[i]] = values[i];
    return lastWritten;
  }

  void OnBeforeSerialize() const {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : pairs) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  /// Takes as many pairs as the shorter list has; of a repeated key, the last.
  void OnAfterDeserialize() {
    pairs.clear();
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) (*this)[keys[i]] = values[i];
  }

 private:
  std::vector<Pair> pairs;
  mutable std::vector<TKey> keys;
  mutable std::vector<TValue> values;
};
