#pragma once

#include <filesystem>

#include "engine/core/Error.h"

namespace engine {

/// Another game is running on the profile. `what()` is the line to show.
class ProfileInUse : public Error {
 public:
  using Error::Error;
};

/// Keeps a profile folder for one game. The system lets go of it when the process ends, however it ends.
class ProfileLock {
 public:
  /// Makes the folder if it can. Throws `ProfileInUse` when somebody else holds it.
  explicit ProfileLock(const std::filesystem::path& folder);
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;
  ~ProfileLock();

 private:
  int descriptor = -1;
};

}  // namespace engine
