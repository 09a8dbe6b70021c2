/*
 * Guards the calls and field reads made through a `JavaObject`. `CallBoxed` and `GetBoxed` hand
 * the actual access to `Attempt`, which checks the target, runs the access and compares the kind
 * of the result with that of `empty`. A `JavaError` on the way becomes a log line and the empty
 * value, so the `std::get` in `Call` and `Get` finds the kind it asks for.
 */
#include "engine/java/JavaObject.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/java/JavaCallRecord.h"

namespace engine {

JavaObject::JavaObject(std::shared_ptr<JavaTarget> target, std::shared_ptr<JavaCallRecord> record)
    : mTarget(std::move(target)), record(std::move(record)) {}

std::string JavaObject::className() const { return mTarget ? mTarget->className() : "null"; }

template <typename Access>
JavaValue JavaObject::Attempt(std::string_view member, const JavaValue& empty, Access access) const {
  try {
    // Must come before `access`, which dereferences the target unchecked.
    if (!mTarget) throw JavaError("there is no such object");
    JavaValue result = access();
    // With a void `empty` the caller wants no result, so whatever came is dropped. A null result
    // turns into the caller's empty value, such as 0 for an int.
    if (std::holds_alternative<std::monostate>(empty) || std::holds_alternative<std::monostate>(result)) return empty;
    // Kinds must match exactly, with no widening: a long where an int was asked for is logged as
    // "gave long in place of int" and gives 0.
    if (result.index() != empty.index()) {
      throw JavaError(fmt::format("gave {} in place of {}", JavaKindName(result), JavaKindName(empty)));
    }
    // The result takes over this object's record, so calls made on it are recorded too.
    if (auto* object = std::get_if<JavaObject>(&result)) object->record = record;
    return result;
  } catch (const JavaError& error) {
    LogError(fmt::format("Java: {}.{}: {}", className(), member, error.what()));
    return empty;
  }
}

JavaValue JavaObject::CallBoxed(std::string_view method, std::span<const JavaValue> arguments,
                                const JavaValue& empty) const {
  return Attempt(method, empty, [&] {
    // Added before the call is made, so a call that fails is recorded as well. Field reads are
    // not.
    if (record) record->Add(*mTarget, method, arguments);
    return mTarget->Invoke(method, arguments);
  });
}

JavaValue JavaObject::GetBoxed(std::string_view field, const JavaValue& empty) const {
  return Attempt(field, empty, [&] { return mTarget->ReadField(field); });
}

std::string_view JavaKindName(const JavaValue& value) {
  // Indexed by the position in `JavaValue`, so both must keep the same order: a float is
  // alternative 4 and finds "float". A kind added there without a name here would get an empty
  // one.
  static constexpr std::array<std::string_view, std::variant_size_v<JavaValue>> kNames{
      "void", "boolean", "int", "long", "float", "double", "String", "Object"};
  return kNames[value.index()];
}

}  // namespace engine
