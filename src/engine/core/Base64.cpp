/*
 * Converts between bytes and base64 by shifting input into a bit buffer and taking groups off its
 * top, 6 bits when encoding and 8 when decoding.
 */
#include "engine/core/Base64.h"

namespace engine {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr unsigned kDigitMask = 63;

}  // namespace

std::string ToBase64(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  int count = 0;
  for (unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (count += 8; count >= kDigitBits; count -= kDigitBits)
      text += kDigits[bits >> (count - kDigitBits) & kDigitMask];
  }
  // Fills the 2 or 4 bits left over with zeros: the byte 77 gives digit 19 (T), then its last bits
  // 01 become 010000, digit 16 (Q), hence "TQ==".
  if (count > 0) text += kDigits[bits << (kDigitBits - count) & kDigitMask];
  text.append((4 - text.size() % 4) % 4, '=');
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string bytes;
  unsigned bits = 0;
  int count = 0;
  for (char letter : text.substr(0, text.find_last_not_of("= \t\r\n") + 1)) {
    if (std::string_view(" \t\r\n").find(letter) != text.npos) continue;
    const std::size_t digit = kDigits.find(letter);
    if (digit == kDigits.npos) return std::nullopt;
    bits = bits << kDigitBits | static_cast<unsigned>(digit);
    count += kDigitBits;
    if (count >= 8) {
      count -= 8;
      bytes += static_cast<char>(bits >> count);
    }
  }
  // A lone last digit holds too few bits for a byte; 2 or 4 spare bits are simply dropped.
  if (count == kDigitBits) return std::nullopt;
  return bytes;
}

}  // namespace engine
