#pragma once

#include <sys/resource.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// Both work with and without root, and need no file system of their own.

/// No file can be written beyond `room` bytes while it lasts.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room = 0);
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk();

 private:
  void (*oldHandler)(int);
  rlimit oldLimit{};
};

/// Root meets file modes as any user does while it lasts, on this thread and on those that it starts: it cannot write
/// what its mode forbids, nor change the mode of another user's file. Without `mayRead`, it loses its right to read
/// anything as well.
class FileModesApply {
 public:
  explicit FileModesApply(bool mayRead = true);
  FileModesApply(const FileModesApply&) = delete;
  FileModesApply& operator=(const FileModesApply&) = delete;
  ~FileModesApply();

 private:
  std::uint32_t oldEffective = 0;
};

/// Makes the file another user's, with the mode 444, as a file that root left in a profile is to its player: under
/// `FileModesApply` it can then be neither written nor given another mode. False where that takes a right that the
/// tests do not have.
bool GiveAwayReadOnly(const std::filesystem::path& file);

/// Makes a folder read-only and takes `denied` away from its files while it lasts, as a player would; its end gives
/// them back, as the player would, and mends nothing that the game did meanwhile. Root loses its right to overrule
/// that, as under `FileModesApply`. Given a `store`, only that file loses those rights, and the folder
/// itself stays as it was. The files that lie beside a store keep theirs throughout.
class Denial {
 public:
  Denial(std::filesystem::path folder, std::filesystem::perms denied, std::string store = {});
  Denial(const Denial&) = delete;
  Denial& operator=(const Denial&) = delete;
  ~Denial();

 private:
  bool IsDenied(const std::filesystem::path& file) const;

  std::filesystem::path folder;
  std::string store;
  std::optional<FileModesApply> fileModes;
};
