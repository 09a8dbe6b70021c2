/*
 * Replaces an honest answer with a wrong or an oversized one of the same kind, drawing each choice
 * from the caller's random source. Both entry points visit the value and branch on its type:
 * numbers are replaced outright, while a text is first parsed, so that a JSON object or array can
 * be spoiled from within and written out again. Other texts are cut, swapped or flooded, and kinds
 * without a branch come back unchanged.
 */
#include "harness/Lies.h"

#include <limits>

#include "engine/core/Json.h"
#include "harness/Chance.h"

using namespace engine;

namespace harness {
namespace {

constexpr std::string_view kNonsense[] = {
    "",      "null",          "[]",     "{}", "[null]", "[{}]", "<html>", "\xff\xfe\xe6\x9e", "%n{0}{",
    "_____", "<size=9999>果", "\n\n\n", "-1",
};
/// The bridge takes the first and drops the second.
constexpr std::size_t kLongTexts[] = {1 << 20, 3 << 20};
constexpr std::size_t kLongMember = 20'000;
constexpr std::size_t kLongList = 3000;
constexpr std::size_t kDeepNesting = 200'000;

template <class Number>
Number SenselessNumber(RandomSource& chance) {
  using Limits = std::numeric_limits<Number>;
  // For an integer type quiet_NaN() is 0, so integers merely draw 0 twice as often.
  const Number numbers[] = {0, -1, -30, 1, 2, 5, Limits::lowest(), Limits::quiet_NaN()};
  return OneOf(chance, numbers);
}

template <class Number>
Number HugeNumber(RandomSource& chance) {
  using Limits = std::numeric_limits<Number>;
  // Integers have no infinity and get max() without using up a draw.
  return Limits::has_infinity && OneIn(chance, 2) ? Limits::infinity() : Limits::max();
}

// Appends whole fillings, so no character is split and the text may overshoot: 20,000 bytes of the
// six-byte 果汁 end at 20,004.
std::string LongText(std::size_t bytes, RandomSource& chance) {
  constexpr std::string_view kFillings[] = {"W", "果汁", "<b>", "9", "a \n"};
  const std::string_view filling = OneOf(chance, kFillings);
  std::string text;
  while (text.size() < bytes) text += filling;
  return text;
}

// Lists the value itself, then all that is nested in it. The pointers lead into the tree and hold
// only until one of its containers changes.
void CollectMembers(Json& json, std::vector<Json*>& members) {
  members.push_back(&json);
  if (!json.is_structured()) return;
  for (Json& member : json) CollectMembers(member, members);
}

std::optional<Json> StructureIn(const std::string& text) {
  std::optional<Json> json = ParseJson(text);
  return json && json->is_structured() ? json : std::nullopt;
}

// By default dump() throws on bytes that are no UTF-8, and kNonsense has some; here they are
// written as replacement characters.
std::string Written(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string BrokenText(const std::string& honest, RandomSource& chance) {
  if (std::optional<Json> json = StructureIn(honest); json && !OneIn(chance, 4)) {
    std::vector<Json*> members;
    CollectMembers(*json, members);
    Json& member = *OneOf(chance, members);
    const Json strangers[] = {nullptr, true, 0.5, Json::array(), Json::object(), OneOf(chance, kNonsense)};
    // The root is a member too, so the whole document may be swapped. A number mostly stays one,
    // which gets it past a check of its type.
    member = member.is_number() && !OneIn(chance, 4) ? Json(SenselessNumber<int>(chance)) : OneOf(chance, strangers);
    return Written(*json);
  }
  // Cuts at any byte, even inside a character.
  if (OneIn(chance, 3)) return honest.substr(0, chance.Int(0, static_cast<int>(honest.size())));
  return std::string(OneOf(chance, kNonsense));
}

void Inflate(Json& json, RandomSource& chance) {
  if (json.is_structured()) {
    for (Json& member : json) Inflate(member, chance);
  } else if (OneIn(chance, 2)) {
    json = json.is_string()   ? Json(LongText(kLongMember, chance))
           : json.is_number() ? Json(HugeNumber<int>(chance))
                              : json;
  }
}

// Repeats the entry in the middle; an empty list has none to repeat. Lists inside a list keep
// their length, so the growth does not multiply.
void LengthenLists(Json& json) {
  if (json.is_array() && !json.empty()) {
    while (json.size() < kLongList) json.push_back(Json(json[json.size() / 2]));
  } else if (json.is_object()) {
    for (Json& member : json) LengthenLists(member);
  }
}

std::string HugeText(const std::string& honest, RandomSource& chance) {
  std::optional<Json> json = StructureIn(honest);
  if (!json || OneIn(chance, 8)) return LongText(OneOf(chance, kLongTexts), chance);
  if (OneIn(chance, 8)) return std::string(kDeepNesting, '[') + std::string(kDeepNesting, ']');
  OneIn(chance, 3) ? LengthenLists(*json) : Inflate(*json, chance);
  return Written(*json);
}

}  // namespace

JavaValue Broken(const JavaValue& honest, RandomSource& chance) {
  const auto breakValue = [&]<class Kind>(const Kind& value) -> JavaValue {
    // Must come before the arithmetic branch, since bool counts as arithmetic.
    if constexpr (std::is_same_v<Kind, bool>) {
      return !value;
    } else if constexpr (std::is_arithmetic_v<Kind>) {
      return SenselessNumber<Kind>(chance);
    } else if constexpr (std::is_same_v<Kind, std::string>) {
      return BrokenText(value, chance);
    } else {
      return value;
    }
  };
  return std::visit(breakValue, honest);
}

JavaValue Huge(const JavaValue& honest, RandomSource& chance) {
  const auto enlarge = [&]<class Kind>(const Kind& value) -> JavaValue {
    // Takes bool as well, whose max() is true.
    if constexpr (std::is_arithmetic_v<Kind>) {
      return HugeNumber<Kind>(chance);
    } else if constexpr (std::is_same_v<Kind, std::string>) {
      return HugeText(value, chance);
    } else {
      return value;
    }
  };
  return std::visit(enlarge, honest);
}

}  // namespace harness
