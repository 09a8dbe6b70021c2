#pragma once

#include <sys/resource.h>

#include <filesystem>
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

/// Makes a folder read-only and takes `denied` away from its files while it lasts. Root loses its right to overrule
/// that, on this thread and on those that it starts. Given a `store`, only the files whose names begin with it lose
/// those rights, and the folder itself stays as it was.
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
};
