#include "support/DiskTroubles.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string_view>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBesideAStore[] = {"-wal", "-shm", ".spare"};

/// Puts those of the thread's capabilities into effect that `choose` picks from those in effect, and gives those that
/// were. Only the first word matters here, which holds those that overrule file modes.
template <class Choice>
std::uint32_t UseCapabilities(const Choice& choose) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3};
  __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
  EXPECT_EQ(syscall(SYS_capget, &header, sets), 0);
  const std::uint32_t old = sets[0].effective;
  sets[0].effective = choose(old) & sets[0].permitted;
  EXPECT_EQ(syscall(SYS_capset, &header, sets), 0);
  return old;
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

FileModesApply::FileModesApply(bool mayRead) {
  const std::uint32_t overrules =
      CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_FOWNER) | (mayRead ? 0 : CAP_TO_MASK(CAP_DAC_READ_SEARCH));
  oldEffective = UseCapabilities([&](std::uint32_t effective) { return effective & ~overrules; });
}

FileModesApply::~FileModesApply() {
  UseCapabilities([this](std::uint32_t) { return oldEffective; });
}

bool GiveAwayReadOnly(const fs::path& file) {
  constexpr uid_t kNobody = 65534;
  fs::permissions(file, fs::perms{0444});
  return chown(file.c_str(), kNobody, kNobody) == 0;
}

Denial::Denial(fs::path folder, fs::perms denied, std::string store)
    : folder(std::move(folder)), store(std::move(store)) {
  for (const auto& entry : fs::directory_iterator(this->folder)) {
    if (IsDenied(entry)) fs::permissions(entry, fs::perms::all & ~denied);
  }
  if (this->store.empty()) fs::permissions(this->folder, fs::perms{0555});
  // Root may need its right to read anything to reach the game's data.
  fileModes.emplace((denied & fs::perms::owner_read) == fs::perms::none);
}

Denial::~Denial() {
  fileModes.reset();
  if (store.empty()) fs::permissions(folder, fs::perms::owner_all);
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (IsDenied(entry)) fs::permissions(entry, fs::perms::owner_all);
  }
}

bool Denial::IsDenied(const fs::path& file) const {
  const std::string name = file.filename().string();
  if (!store.empty()) return name == store;
  // A player knows nothing of the log, the index and the spare copy that lie beside a store, and leaves them alone.
  return std::ranges::none_of(kBesideAStore, [&](std::string_view suffix) { return name.ends_with(suffix); });
}
