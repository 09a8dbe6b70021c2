#include "engine/storage/StoreFiles.h"

#include <fmt/format.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Where SQLite finds the file: through every link, as it does itself.
fs::path Resolved(const fs::path& store) {
  std::error_code error;
  fs::path resolved = fs::weakly_canonical(fs::absolute(store, error), error);
  return error ? store : resolved;
}

}  // namespace

StoreFiles::StoreFiles(const fs::path& store)
    : store(store),
      log(Resolved(store) += "-wal"),
      index(Resolved(store) += "-shm"),
      spare(fs::path(store) += ".spare"),
      draft(fs::path(store) += ".restored") {}

fs::path StoreFiles::Aside(int number) const { return fmt::format("{}.damaged-{}", store.string(), number); }

}  // namespace engine
