/*
 * Collects the Java calls that `JavaObject::CallBoxed` reports, for `Take` to hand over and
 * `ToJson` to write out. Nothing is kept before `Start`, and `Take` empties the list without
 * stopping the recording. One mutex guards both the flag and the list, as calls may come from any
 * thread.
 */
#include "engine/java/JavaCallRecord.h"

#include <utility>

#include "engine/core/Json.h"

namespace engine {
namespace {

struct ValueToJson {
  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(const JavaObject& object) const { return object.className(); }
  Json operator()(const auto& plain) const { return plain; }
};

}  // namespace

Json JavaCall::ToJson() const {
  Json values = Json::array();
  for (const JavaValue& argument : arguments) values.push_back(std::visit(ValueToJson{}, argument));
  return {{"class", className}, {"method", method}, {"args", values}};
}

void JavaCallRecord::Start() {
  const std::scoped_lock lock(mutex);
  started = true;
}

void JavaCallRecord::Add(const JavaTarget& target, std::string_view method, std::span<const JavaValue> arguments) {
  const std::scoped_lock lock(mutex);
  // Checked before `className`, which for a class in the virtual machine is itself a call into
  // Java.
  if (!started) return;
  JavaCall call{target.className(), std::string(method), {}};
  for (const JavaValue& argument : arguments) {
    // Only the name of an object is kept, so the record does not prolong its life: the arguments
    // ("hi", listener) are stored as "hi" and the listener's interface name.
    const auto* object = std::get_if<JavaObject>(&argument);
    call.arguments.push_back(object ? JavaValue(object->className()) : argument);
  }
  calls.push_back(std::move(call));
}

std::vector<JavaCall> JavaCallRecord::Take() {
  const std::scoped_lock lock(mutex);
  return std::exchange(calls, {});
}

}  // namespace engine
