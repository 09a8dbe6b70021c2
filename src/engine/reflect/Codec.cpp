/*
 * Converts the engine's built-in value types to and from template text and JSON. Overloads of
 * FromText, FromJson and AsJson do the work per type; BuiltIn wraps them behind the type-erased
 * codec interface, and BuiltInCodec hands out the shared instance for a type. Bad text ends in
 * Refuse, which throws Error, while JSON that does not fit gives false. The vector-like types go
 * through MembersOf, so reading and writing share one list of member names.
 */
#include "engine/reflect/Codec.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/reflect/CodecOf.h"

namespace engine {
namespace {

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

[[noreturn]] void Refuse(std::string_view text, std::string_view wanted) {
  throw Error(fmt::format("{} is not {}", Quoted(text), wanted));
}

// True when the number takes up the whole text: "12px" stops at "p" and fails, as do empty text
// and a number out of range. `base` is passed for integers alone, as for the hex digits of a
// colour.
template <class Number, class... Base>
bool ToNumber(std::string_view text, Number& number, Base... base) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  return error == std::errc{} && end == text.data() + text.size();
}

// Each type has a FromText, a FromJson and an AsJson.

void FromText(std::string_view text, std::string& value) { value = text; }

void FromText(std::string_view text, bool& value) {
  if (text != "true" && text != "false") Refuse(text, "true or false");
  value = text == "true";
}

template <Integer T>
void FromText(std::string_view text, T& value) {
  // Parsed into a local first, so `value` keeps what it held when Refuse throws.
  T number{};
  if (!ToNumber(Trim(text), number)) Refuse(text, "a whole number");
  value = number;
}

template <std::floating_point T>
void FromText(std::string_view text, T& value) {
  T number{};
  // std::from_chars accepts "inf" and "nan", hence the check that the number is finite.
  if (!ToNumber(Trim(text), number) || !std::isfinite(number)) Refuse(text, "a number");
  value = number;
}

/// One number fills every axis; a missing last one (z, alpha) is `last`.
template <int N>
glm::vec<N, float> NumbersFrom(std::string_view text, float last) {
  const auto pieces = SplitTrimmed(text, ',');
  const int count = static_cast<int>(pieces.size());
  if (count != 1 && count != N && count != N - 1) Refuse(text, fmt::format("{} numbers", N));
  // Starts with `last` on all axes, so with N - 1 pieces the final axis keeps it: "3,4" as a Vec3
  // gives (3, 4, 0), and "1,0,0" as a Color gives alpha 1. For N = 2 a single piece counts as the
  // fill case below, so "5" gives (5, 5).
  glm::vec<N, float> numbers{last};
  for (int i = 0; i < count; ++i) FromText(pieces[i], numbers[i]);
  return count == 1 ? glm::vec<N, float>{numbers[0]} : numbers;
}

template <int N>
void FromText(std::string_view text, glm::vec<N, float>& value) {
  value = NumbersFrom<N>(text, 0);
}

void FromText(std::string_view text, Rect& value) {
  const Vec4 numbers = NumbersFrom<4>(text, 0);
  value = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

void FromText(std::string_view text, Color& value) {
  Vec4 channels{1};
  if (text.starts_with('#')) {
    if (text.size() != 7 && text.size() != 9) Refuse(text, "a colour");
    // The halved size is the number of channels, as the "#" is lost in the division: 7 / 2 = 3 and
    // 9 / 2 = 4. "#ff8800" reads the pairs at 1, 3 and 5 as 255, 136 and 0, giving 1, 0.533 and 0,
    // and alpha stays 1.
    for (int i = 0; i < static_cast<int>(text.size() / 2); ++i) {
      unsigned byte = 0;
      if (!ToNumber(text.substr(1 + 2 * i, 2), byte, 16)) Refuse(text, "a colour");
      channels[i] = static_cast<float>(byte) / 255;
    }
  } else {
    channels = NumbersFrom<4>(text, 1);
  }
  value = {channels.x, channels.y, channels.z, channels.w};
}

bool FromJson(const Json& json, std::string& value) {
  if (json.is_string()) value = json.get<std::string>();
  return json.is_string();
}

bool FromJson(const Json& json, bool& value) {
  if (json.is_boolean()) value = json.get<bool>();
  return json.is_boolean();
}

// std::in_range compares correctly across signed and unsigned types. 3000000000 for an int gives
// false and leaves `value` alone.
template <Integer T, class Wide>
bool Narrow(Wide number, T& value) {
  if (std::in_range<T>(number)) value = static_cast<T>(number);
  return std::in_range<T>(number);
}

template <Integer T>
bool FromJson(const Json& json, T& value) {
  if (json.is_number_unsigned()) return Narrow(json.get<std::uint64_t>(), value);
  if (json.is_number_integer()) return Narrow(json.get<std::int64_t>(), value);
  // Just below 2^53, up to which a double holds whole numbers exactly; the bound also keeps the
  // cast to int64 defined. The cast drops a fraction, so 2.7 reads as 2, and settings refuse such
  // numbers in a later pass of their own.
  constexpr double kLargestExact = 9e15;
  return json.is_number_float() && std::abs(json.get<double>()) < kLargestExact &&
         Narrow(static_cast<std::int64_t>(json.get<double>()), value);
}

template <std::floating_point T>
bool FromJson(const Json& json, T& value) {
  // Checked before the cast, because a double beyond the range of T has no defined conversion:
  // 1e39 is refused for a float.
  if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<T>::max()) return false;
  value = static_cast<T>(json.get<double>());
  return true;
}

template <class T>
requires std::is_arithmetic_v<T> || std::same_as<T, std::string> Json AsJson(const T& value) { return value; }

// Preferred over the template above for a float, being an exact match that is no template. A plain
// widening would give 0.10000000149011612 for 0.1f. Infinity and NaN are written as 0.
Json AsJson(float value) {
  // By way of its shortest decimal form, so that 0.1f is written as 0.1.
  double widened = 0;
  if (std::isfinite(value)) ToNumber(fmt::format("{}", value), widened);
  return widened;
}

using Members = std::vector<std::pair<const char*, float*>>;

// The pointers lead into the given object, so they are good only as long as it lives. The names
// are the JSON keys; changing one makes data written earlier lose that member on reading.
Members MembersOf(Vec2& v) { return {{"x", &v.x}, {"y", &v.y}}; }
Members MembersOf(Vec3& v) { return {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}}; }
Members MembersOf(Vec4& v) { return {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}}; }
Members MembersOf(Color& c) { return {{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}; }
Members MembersOf(Rect& r) { return {{"minX", &r.min.x}, {"minY", &r.min.y}, {"maxX", &r.max.x}, {"maxY", &r.max.y}}; }

template <class T>
concept Compound = requires(T& value) {
  MembersOf(value);
};

// Absent members keep their values, but a null one is refused. Members are stored as they are
// read: {"x": 5, "y": "a"} sets x to 5 and then gives false.
template <Compound T>
bool FromJson(const Json& json, T& value) {
  return json.is_object() && std::ranges::all_of(MembersOf(value), [&](const auto& member) {
           return !json.contains(member.first) || FromJson(json[member.first], *member.second);
         });
}

// Takes a copy because MembersOf needs an object it may point into for writing.
template <Compound T>
Json AsJson(T value) {
  Json json = Json::object();
  for (const auto& [name, number] : MembersOf(value)) json[name] = AsJson(*number);
  return json;
}

template <class T>
class BuiltIn final : public detail::ValueCodec<T> {
 public:
  void Parse(void* value, std::string_view text) const override { FromText(text, *static_cast<T*>(value)); }
  bool Read(void* value, const Json& json) const override {
    // A vector, Color or Rect may also stand in JSON as its template text, such as "3,4". The
    // qualified call goes straight to the base version, which comes back through Parse.
    if (Compound<T> && json.is_string()) return PlainCodec::Read(value, json);
    return FromJson(json, *static_cast<T*>(value));
  }
  void Write(const void* value, Json& json) const override { json = AsJson(*static_cast<const T*>(value)); }
};

}  // namespace

// Serves codecs that have only a Parse. An Error becomes false here, so callers that read JSON see
// one kind of failure; other exceptions pass through.
bool PlainCodec::Read(void* value, const Json& json) const {
  if (!json.is_string()) return false;
  try {
    Parse(value, json.get<std::string>());
    return true;
  } catch (const Error&) {
    return false;
  }
}

// ReadRecord skips null members, so a field written this way keeps what it holds when read back.
void PlainCodec::Write(const void* /*value*/, Json& json) const { json = nullptr; }

// One instance per type for the whole program. IsCounted and ConvertArgument compare addresses to
// recognise a type, so a second instance would break them.
template <class T>
const PlainCodec& BuiltInCodec() {
  static const BuiltIn<T> codec{};
  return codec;
}

// The template's body is visible in this source file alone, so these instantiations are what other
// sources link against. A new built-in type needs its three conversions and a line here.
template const PlainCodec& BuiltInCodec<bool>();
template const PlainCodec& BuiltInCodec<int>();
template const PlainCodec& BuiltInCodec<std::int64_t>();
template const PlainCodec& BuiltInCodec<float>();
template const PlainCodec& BuiltInCodec<double>();
template const PlainCodec& BuiltInCodec<std::string>();
template const PlainCodec& BuiltInCodec<Vec2>();
template const PlainCodec& BuiltInCodec<Vec3>();
template const PlainCodec& BuiltInCodec<Vec4>();
template const PlainCodec& BuiltInCodec<Color>();
template const PlainCodec& BuiltInCodec<Rect>();

int detail::ParseEnumerator(const EnumNames& names, std::string_view text) {
  const std::optional<int> value = names.ValueOf(Trim(text));
  if (!value) Refuse(text, "one of its choices");
  return *value;
}

// A number is taken whether or not an enumerator has that value. An unknown name leaves `value` as
// it was.
bool detail::ReadEnumerator(const EnumNames& names, const Json& json, int& value) {
  if (!json.is_string()) return FromJson(json, value);
  const std::optional<int> named = names.ValueOf(json.get<std::string>());
  value = named.value_or(value);
  return named.has_value();
}

}  // namespace engine
