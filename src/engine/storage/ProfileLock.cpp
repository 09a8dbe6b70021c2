#include "engine/storage/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/Strings.h"

namespace engine {

ProfileLock::ProfileLock(const std::filesystem::path& folder) {
  // A folder that cannot be made or opened needs no lock: nothing will be saved in it, which the store reports.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  // The lock is on the folder itself, so that it needs no right to write.
  descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    throw ProfileInUse("Another game is already running on the profile " + Escaped(folder.string()));
  }
}

ProfileLock::~ProfileLock() {
  if (descriptor >= 0) close(descriptor);
}

}  // namespace engine
