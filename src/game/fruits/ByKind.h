#pragma once

#include <algorithm>
#include <utility>
#include <vector>

/// A list for each fruit kind. It is walked as pairs of code and list, in the order in which the kinds first came.
template <class T>
class ByKind {
 public:
  /// Made when missing, which may move the other lists.
  std::vector<T>& operator[](int typeId) {
    const auto found = std::ranges::find(entries, typeId, &Entry::first);
    return found != entries.end() ? found->second : entries.emplace_back(typeId, std::vector<T>{}).second;
  }
  /// A copy; empty for a kind without a list.
  std::vector<T> Of(int typeId) const {
    const auto found = std::ranges::find(entries, typeId, &Entry::first);
    return found != entries.end() ? found->second : std::vector<T>{};
  }
  /// All the lists, one after the other.
  std::vector<T> Joined() const {
    std::vector<T> all;
    for (const auto& [typeId, list] : entries) all.insert(all.end(), list.begin(), list.end());
    return all;
  }
  /// False when the kind's list did not hold it.
  bool Erase(int typeId, const auto& value) {
    const auto found = std::ranges::find(entries, typeId, &Entry::first);
    return found != entries.end() && std::erase(found->second, value) > 0;
  }
  void Clear() { entries.clear(); }

  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  using Entry = std::pair<int, std::vector<T>>;

  std::vector<Entry> entries;
};
