#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The pages of a small database, kept with a checksum in a file beside it (`StoreFiles::spare`). SQLite notices pages
/// that do not fit together, but neither a changed value nor a lost log; set against its spare copy, a file shows all
/// of them. What is there and is not a regular file, such as a pipe or a folder, is never opened: it is a copy that
/// cannot be read or written.
class SpareCopy {
 public:
  explicit SpareCopy(const std::filesystem::path& databaseFile);

  /// Nothing when the copy is missing, torn or damaged.
  std::optional<std::string> Read() const;
  /// False when that failed, which leaves a copy that is old or does not read; the next write mends it.
  bool Write(std::string_view pages) const;

 private:
  std::filesystem::path file;
};

}  // namespace engine
