#include "engine/storage/SpareCopy.h"

#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

constexpr std::size_t kChecksumDigits = 16;

/// FNV-1a, in hexadecimal.
std::string ChecksumOf(std::string_view bytes) {
  std::uint64_t hash = 0xcbf2'9ce4'8422'2325;
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100'0000'01b3;
  return fmt::format("{:0{}x}", hash, kChecksumDigits);
}

}  // namespace

std::optional<std::string> SpareCopy::Read() const {
  std::ostringstream content;
  content << std::ifstream(file, std::ios::binary).rdbuf();
  if (content.view().size() <= kChecksumDigits) return std::nullopt;
  const std::string_view pages = content.view().substr(kChecksumDigits);
  if (!content.view().starts_with(ChecksumOf(pages))) return std::nullopt;
  return std::string(pages);
}

bool SpareCopy::Write(std::string_view pages) const {
  // In place: that needs no free space, and replacing a file makes some file systems wait for the disk.
  std::ofstream stream{file, std::ios::binary | std::ios::in};
  if (!stream) stream.open(file, std::ios::binary);
  stream << ChecksumOf(pages) << pages << std::flush;
  std::error_code error;
  std::filesystem::resize_file(file, kChecksumDigits + pages.size(), error);
  return stream.good() && !error;
}

}  // namespace engine
