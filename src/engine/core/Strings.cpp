/*
 * Cuts text into pieces and makes it readable in messages. The trimming functions return views
 * into the caller's text, which must outlive them, while the others build new strings; Quoted
 * layers ReplaceAll over Escaped.
 */
#include "engine/core/Strings.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace engine {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlank = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlank);
  if (first == text.npos) return {};
  // For "  ab " the first kept index is 2 and the last 3, so the length is 3 + 1 - 2 = 2.
  return text.substr(first, text.find_last_not_of(kBlank) + 1 - first);
}

std::vector<std::string_view> SplitTrimmed(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  if (Trim(text).empty()) return pieces;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(Trim(text.substr(0, end)));
  }
  // What follows the last separator counts even when blank: "a,,b" gives "a", "", "b", and "a,"
  // gives "a", "".
  pieces.push_back(Trim(text));
  return pieces;
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
  // The search goes on behind the inserted text, so a replacement that contains `what`, as in
  // Quoted, is not replaced again.
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (auto at = text.begin(); at != text.end();) {
    const auto start = at;
    char32_t point = 0;
    try {
      point = utf8::next(at, text.end());
    } catch (const utf8::exception&) {
      escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(*start));
      // Only one byte is given up, so decoding can pick up again at the very next one.
      at = start + 1;
      continue;
    }
    if (point == '\\') {
      escaped += "\\\\";
    } else if (point == '\n') {
      escaped += "\\n";
    } else if (point == '\t') {
      escaped += "\\t";
    } else if (point == '\r') {
      escaped += "\\r";
    } else if (point < 0x20 || (point >= 0x7f && point < 0xa0)) {
      escaped += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(point));
    } else {
      escaped.append(start, at);
    }
  }
  return escaped;
}

// Quotes come after Escaped, which would otherwise double the backslash put before each of them.
std::string Quoted(std::string_view text) { return '"' + ReplaceAll(Escaped(text), "\"", "\\\"") + '"'; }

std::string QualifiedName(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence free; when demangling fails, the raw name
  // is used.
  const std::unique_ptr<char, void (*)(void*)> readable{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free};
  std::string name = readable ? readable.get() : type.name();
  for (std::size_t at; (at = name.find("::")) != name.npos;) name.replace(at, 2, ".");
  return name;
}

}  // namespace engine
