/*
 * Converts text between UTF-8 bytes and code points without reporting errors: what cannot be
 * converted turns into U+FFFD.
 */
#include "engine/text/Utf8.h"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsCharacter(char32_t code) { return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF); }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  characters.reserve(text.size());
  for (auto next = text.begin(); next != text.end();) {
    const auto invalid = utf8::find_invalid(next, text.end());
    utf8::unchecked::utf8to32(next, invalid, std::back_inserter(characters));
    if (invalid == text.end()) break;
    characters.push_back(kReplacement);
    // Skips one byte, not the whole broken sequence, so that decoding resumes at the very next
    // byte: FF 41 gives U+FFFD and then A.
    next = invalid + 1;
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t code : characters) {
    utf8::unchecked::append(IsCharacter(code) ? code : kReplacement, std::back_inserter(text));
  }
  return text;
}

}  // namespace engine
