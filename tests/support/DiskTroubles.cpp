#include "support/DiskTroubles.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

namespace {

namespace fs = std::filesystem;

/// Puts all of the thread's capabilities into effect, apart from those in the mask.
void UseCapabilitiesBut(unsigned mask) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3};
  __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
  ASSERT_EQ(syscall(SYS_capget, &header, sets), 0);
  sets[0].effective = sets[0].permitted & ~mask;
  ASSERT_EQ(syscall(SYS_capset, &header, sets), 0);
}

}  // namespace

FullDisk::FullDisk(rlim_t room) : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
  getrlimit(RLIMIT_FSIZE, &oldLimit);
  const rlimit limit{room, oldLimit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
  setrlimit(RLIMIT_FSIZE, &oldLimit);
  std::signal(SIGXFSZ, oldHandler);
}

Denial::Denial(fs::path folder, fs::perms denied, std::string store)
    : folder(std::move(folder)), store(std::move(store)) {
  for (const auto& entry : fs::directory_iterator(this->folder)) {
    if (IsDenied(entry)) fs::permissions(entry, fs::perms::all & ~denied);
  }
  if (this->store.empty()) fs::permissions(this->folder, fs::perms{0555});
  // Root may need its right to read anything to reach the game's data.
  const bool deniesReading = (denied & fs::perms::owner_read) != fs::perms::none;
  UseCapabilitiesBut(CAP_TO_MASK(CAP_DAC_OVERRIDE) | (deniesReading ? CAP_TO_MASK(CAP_DAC_READ_SEARCH) : 0));
}

Denial::~Denial() {
  UseCapabilitiesBut(0);
  if (store.empty()) fs::permissions(folder, fs::perms::owner_all);
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (IsDenied(entry)) fs::permissions(entry, fs::perms::owner_all);
  }
}

bool Denial::IsDenied(const fs::path& file) const { return file.filename().string().starts_with(store); }
