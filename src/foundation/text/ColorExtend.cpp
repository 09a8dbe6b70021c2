/*
 * Converts a colour to eight hexadecimal digits and back, two digits per channel in the order red,
 * green, blue, alpha.
 */
#include "foundation/text/ColorExtend.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace ColorExtend {
namespace {

constexpr int kFull = 255;
constexpr std::size_t kDigits = 8;

// Clamping first keeps the result within two digits; 0.5 becomes 128, written "80".
int ToByte(float channel) { return static_cast<int>(std::lrint(engine::Clamp01(channel) * kFull)); }

float ReadChannel(const char* digits) {
  unsigned byte = 0;
  // Both digits must be consumed, so "0G" counts as unreadable although its first digit parses.
  const bool isRead = std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
  return isRead ? static_cast<float>(byte) / kFull : 1;
}

}  // namespace

std::string ToHex(engine::Color color) {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

engine::Color FromHex(std::string_view hex) {
  std::string digits{hex};
  // Also cuts off anything beyond eight digits.
  digits.resize(kDigits, 'F');
  return {ReadChannel(&digits[0]), ReadChannel(&digits[2]), ReadChannel(&digits[4]), ReadChannel(&digits[6])};
}

}  // namespace ColorExtend
