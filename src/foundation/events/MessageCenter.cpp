/*
 * Delivers messages under string keys and converts their loosely typed values when they are read.
 * The overloads of On, Off and Emit choose between two maps, so emitting without data never
 * reaches callbacks that take data. Remove and ClearAll act on both maps.
 */
#include "foundation/events/MessageCenter.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "foundation/text/StringExtentions.h"

namespace DaxEvents {
namespace {

using namespace DaxUtils::StringExtentions;

constexpr std::string_view kUnknownOnEmit = "[emit]没有这个定义的事件:";
constexpr std::string_view kUnknownOnOff = "[off]没有这个定义的事件:";

// A template because the two maps hold different event types. Off leaves the key in place even
// when its last callback goes, so a later Emit finds the list and gives no warning.
template <class Events>
typename Events::mapped_type* FindOrWarn(Events& events, std::string_view key, std::string_view warning) {
  if (const auto found = events.find(key); found != events.end()) return &found->second;
  engine::LogWarning(fmt::format("{}{}", warning, key));
  return nullptr;
}

// A double holds every int exactly, which a float would not. Empty slots, objects and text that is
// no number count as 0.
double AsNumber(const EventData::Param& param) {
  if (const auto* flag = std::get_if<bool>(&param)) return *flag;
  if (const auto* whole = std::get_if<int>(&param)) return *whole;
  if (const auto* real = std::get_if<float>(&param)) return *real;
  if (const auto* text = std::get_if<std::string>(&param)) return ParseNumber<double>(*text).value_or(0);
  return 0;
}

}  // namespace

// Replaces all five slots, so those left out of the call become empty instead of keeping old
// values.
void EventData::SetData(Param p0, Param p1, Param p2, Param p3, Param p4) {
  *this = {std::move(p0), std::move(p1), std::move(p2), std::move(p3), std::move(p4)};
}

const EventData::Param& EventData::GetObject(int id) const {
  const Param* const slots[] = {&param0, &param1, &param2, &param3, &param4};
  return id >= 0 && id < std::ssize(slots) ? *slots[id] : param0;
}

std::string EventData::CorventToString(int id) const {
  const Param& param = GetObject(id);
  if (const auto* flag = std::get_if<bool>(&param)) return *flag ? "True" : "False";
  if (const auto* whole = std::get_if<int>(&param)) return fmt::to_string(*whole);
  if (const auto* real = std::get_if<float>(&param)) return fmt::to_string(*real);
  if (const auto* text = std::get_if<std::string>(&param)) return *text;
  return {};
}

int EventData::CorventToInt(int id) const {
  const double number = std::nearbyint(AsNumber(GetObject(id)));
  // Converting a double outside the range of int is undefined, so such values give 0. NaN fails
  // the comparison and ends up there too.
  return std::abs(number) <= std::numeric_limits<int>::max() ? static_cast<int>(number) : 0;
}

float EventData::CorventToFloat(int id) const { return static_cast<float>(AsNumber(GetObject(id))); }

bool EventData::CorventToBool(int id) const {
  const Param& param = GetObject(id);
  // Text is true only when it reads "true", in any case and with blanks around it: the text "1" is
  // false, while the int 1 is true.
  if (const auto* text = std::get_if<std::string>(&param)) return ToLower(engine::Trim(*text)) == "true";
  return AsNumber(param) != 0;
}

void MessageCenter::On(std::string_view key, engine::Callback<> callback) {
  // The first callback under a key creates its list.
  plainEvents[std::string(key)].Add(std::move(callback));
}

void MessageCenter::On(std::string_view key, engine::Callback<const EventData&> callback) {
  dataEvents[std::string(key)].Add(std::move(callback));
}

void MessageCenter::Off(std::string_view key, const engine::Callback<>& callback) {
  if (auto* event = FindOrWarn(plainEvents, key, kUnknownOnOff)) event->Remove(callback);
}

void MessageCenter::Off(std::string_view key, const engine::Callback<const EventData&>& callback) {
  if (auto* event = FindOrWarn(dataEvents, key, kUnknownOnOff)) event->Remove(callback);
}

void MessageCenter::Emit(std::string_view key) {
  if (auto* event = FindOrWarn(plainEvents, key, kUnknownOnEmit)) event->Invoke();
}

void MessageCenter::Emit(std::string_view key, const EventData& data) {
  if (auto* event = FindOrWarn(dataEvents, key, kUnknownOnEmit)) event->Invoke(data);
}

void MessageCenter::Remove(std::string_view key) {
  // Unlike Off, an unknown key passes here without a warning.
  plainEvents.erase(std::string(key));
  dataEvents.erase(std::string(key));
}

void MessageCenter::ClearAll() {
  plainEvents.clear();
  dataEvents.clear();
}

}  // namespace DaxEvents
