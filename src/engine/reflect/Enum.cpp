/*
 * Cuts enumerator names out of a function signature spelled by the compiler and looks them up in
 * both directions. Slot i of the list stands for the value kLowest + i, so slot 0 is -1, and an
 * empty slot is a value without a name.
 */
#include "engine/reflect/Enum.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Strings.h"

namespace engine {

EnumNames::EnumNames(std::string_view signature) {
  // GCC lists "{Kind::A, (Kind)1}" and clang "<Kind::A, 1>".
  constexpr std::string_view kOpening = "values = {";
  signature.remove_prefix(signature.find("values = ") + kOpening.size());
  signature = signature.substr(0, std::min({signature.find("};"), signature.find("}]"), signature.find(">]")}));
  for (std::string_view spelled : SplitTrimmed(signature, ',')) {
    // Keeps what follows the last ":" or ")": "Kind::A" gives "A" and "(Kind)1" gives "1". With
    // neither present, npos + 1 wraps to 0 and the whole piece stays.
    spelled = spelled.substr(spelled.find_last_of(":)") + 1);
    const bool isNumber = spelled.empty() || spelled[0] == '-' || (spelled[0] >= '0' && spelled[0] <= '9');
    names.emplace_back(isNumber ? "" : spelled);
  }
  names.resize(kCount);
}

std::string EnumNames::NameOf(int value) const {
  const bool isNamed = value >= kLowest && value < kLowest + kCount && !names[value - kLowest].empty();
  return isNamed ? names[value - kLowest] : std::to_string(value);
}

std::optional<int> EnumNames::ValueOf(std::string_view text) const {
  // Unnamed slots hold empty strings, so empty text would match the first of them.
  if (text.empty()) return std::nullopt;
  if (const auto name = std::ranges::find(names, text); name != names.end()) {
    return static_cast<int>(name - names.begin()) + kLowest;
  }
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace engine
