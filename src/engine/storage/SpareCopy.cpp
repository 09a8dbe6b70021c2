#include "engine/storage/SpareCopy.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "engine/storage/StoreFiles.h"

namespace engine {
namespace {

constexpr std::size_t kChecksumDigits = 16;

/// FNV-1a, in hexadecimal.
std::string ChecksumOf(std::string_view bytes) {
  std::uint64_t hash = 0xcbf2'9ce4'8422'2325;
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100'0000'01b3;
  return fmt::format("{:0{}x}", hash, kChecksumDigits);
}

/// A descriptor of the regular file at `path`, or none. A pipe would hold up whoever opens it until somebody is at its
/// other end, so nothing else is opened, and a pipe put there after the look is opened without waiting and let go.
class RegularFile {
 public:
  RegularFile(const std::filesystem::path& path, int flags) {
    struct stat facts {};
    if (stat(path.c_str(), &facts) == 0 && !S_ISREG(facts.st_mode)) return;
    descriptor = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (descriptor >= 0 && (fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode))) Close();
  }
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;
  ~RegularFile() { Close(); }

  explicit operator bool() const { return descriptor >= 0; }
  int get() const { return descriptor; }

 private:
  void Close() {
    if (descriptor >= 0) close(descriptor);
    descriptor = -1;
  }

  int descriptor = -1;
};

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

SpareCopy::SpareCopy(const std::filesystem::path& databaseFile) : file(StoreFiles(databaseFile).spare) {}

std::optional<std::string> SpareCopy::Read() const {
  const RegularFile copy(file, O_RDONLY);
  if (!copy) return std::nullopt;
  std::string content;
  char buffer[1 << 16];
  for (ssize_t got; (got = read(copy.get(), buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    content.append(buffer, static_cast<std::size_t>(got));
  }
  if (content.size() <= kChecksumDigits) return std::nullopt;
  const std::string_view pages = std::string_view(content).substr(kChecksumDigits);
  if (!content.starts_with(ChecksumOf(pages))) return std::nullopt;
  return std::string(pages);
}

bool SpareCopy::Write(std::string_view pages) const {
  // In place: that needs no free space, and replacing a file makes some file systems wait for the disk.
  const RegularFile copy(file, O_WRONLY | O_CREAT);
  if (!copy) return false;
  const auto size = static_cast<off_t>(kChecksumDigits + pages.size());
  return WriteAll(copy.get(), ChecksumOf(pages)) && WriteAll(copy.get(), pages) && ftruncate(copy.get(), size) == 0;
}

}  // namespace engine
