#pragma once

#include <filesystem>

namespace engine {

/// The files that belong to a store, named in this one place. SQLite keeps its log and index beside the file that it
/// opens, which for a link is the link's target; the engine keeps its own beside the name that the store was given.
struct StoreFiles {
  explicit StoreFiles(const std::filesystem::path& store);

  std::filesystem::path store;
  /// SQLite's write-ahead log, and the index that maps it.
  std::filesystem::path log, index;
  /// The `SpareCopy`.
  std::filesystem::path spare;
  /// What a spare copy is written to before it takes the place of a damaged store.
  std::filesystem::path draft;

  /// The name under which a damaged store is kept: the `number`th one.
  std::filesystem::path Aside(int number) const;
};

}  // namespace engine
