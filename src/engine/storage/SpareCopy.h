#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The pages of a small database, kept with a checksum in "NAME.spare" beside it. SQLite notices pages that do not fit
/// together, but neither a changed value nor a lost log; set against its spare copy, a file shows all of them.
class SpareCopy {
 public:
  explicit SpareCopy(const std::filesystem::path& databaseFile) : file(FileOf(databaseFile)) {}

  /// Where the copy of that database lies.
  static std::filesystem::path FileOf(const std::filesystem::path& databaseFile) {
    return databaseFile.string() + ".spare";
  }

  /// Nothing when the copy is missing, torn or damaged.
  std::optional<std::string> Read() const;
  /// False when that failed, which leaves a copy that is old or does not read; the next write mends it.
  bool Write(std::string_view pages) const;

 private:
  std::filesystem::path file;
};

}  // namespace engine
