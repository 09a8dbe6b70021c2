#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// The enumerators of one `enum class`, as far as their values lie from -1 to 126.
class EnumNames {
 public:
  static constexpr int kLowest = -1;
  static constexpr int kCount = 128;

  template <class Enum>
  static const EnumNames& Of() {
    static const EnumNames names{Signature<Enum>(std::make_integer_sequence<int, kCount>{})};
    return names;
  }

  /// The enumerator's name; the number itself for a value that has none.
  std::string NameOf(int value) const;
  /// The value of a name, or of a number written out.
  std::optional<int> ValueOf(std::string_view text) const;

 private:
  explicit EnumNames(std::string_view signature);

  // The compiler spells out the template arguments, enumerators by name, in the function's signature.
  template <auto... values>
  static std::string_view Spell() {
    return __PRETTY_FUNCTION__;
  }
  template <class Enum, int... indices>
  static std::string_view Signature(std::integer_sequence<int, indices...>) {
    return Spell<static_cast<Enum>(kLowest + indices)...>();
  }

  std::vector<std::string> names;
};

template <class Enum>
requires std::is_enum_v<Enum> std::string EnumName(Enum value) {
  return EnumNames::Of<Enum>().NameOf(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
  const std::optional<int> value = EnumNames::Of<Enum>().ValueOf(text);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace engine
