/*
 * Answers calls by name from the tables that `Define` and `DefineField` fill. `Invoke` walks the
 * overloads of a name, lets `Fit` match the arguments against each parameter list, and runs the
 * first body that fits. The fitted copy holds exactly the declared kinds, which the `std::get`
 * calls in `Apply` rely on. Nothing here locks, so the tables must not change once other threads
 * may call.
 */
#include "engine/java/JavaProxy.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <ranges>

namespace engine {
namespace {

/// The arguments as these parameters take them, or nothing when their kinds differ. Null passes for an empty text or
/// a null object.
std::optional<std::vector<JavaValue>> Fit(std::span<const JavaValue> arguments, std::vector<JavaValue> parameters) {
  if (arguments.size() != parameters.size()) return std::nullopt;
  // `parameters` starts as the empty values and is overwritten one by one; a null leaves the empty
  // value in place. For (String, int), the arguments (null, 5) become ("", 5), while (null, null)
  // is refused because an int cannot be null.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const bool nullable =
        std::holds_alternative<std::string>(parameters[i]) || std::holds_alternative<JavaObject>(parameters[i]);
    if (nullable && std::holds_alternative<std::monostate>(arguments[i])) continue;
    if (arguments[i].index() != parameters[i].index()) return std::nullopt;
    parameters[i] = arguments[i];
  }
  return parameters;
}

}  // namespace

// Defining a field again replaces its value, whereas defining a method again adds an overload.
JavaProxy& JavaProxy::DefineField(std::string field, JavaValue value) {
  fields.insert_or_assign(std::move(field), std::move(value));
  return *this;
}

std::vector<std::string> JavaProxy::methodNames() const {
  const auto names = methods | std::views::keys;
  return {names.begin(), names.end()};
}

// Equal keys keep the order in which they were added, so this is the overload defined first. The
// reference stays valid as long as the proxy, since methods are never removed.
const std::vector<JavaValue>& JavaProxy::ParametersOf(std::string_view method) const {
  const auto [first, last] = methods.equal_range(method);
  if (first == last) throw JavaError(fmt::format("{} has no method {}", mClassName, method));
  return first->second.parameters;
}

JavaValue JavaProxy::Invoke(std::string_view method, std::span<const JavaValue> arguments) {
  // The order of definition decides when several overloads fit: a null passes both for a String
  // and for an object, and the one defined first runs.
  for (auto [overload, last] = methods.equal_range(method); overload != last; ++overload) {
    if (const auto fitted = Fit(arguments, overload->second.parameters)) return overload->second.body(*fitted);
  }
  // An unknown name and arguments that fit no overload give the same error, such as "no method
  // add(int, String)".
  std::vector<std::string_view> kinds(arguments.size());
  std::ranges::transform(arguments, kinds.begin(), JavaKindName);
  throw JavaError(fmt::format("no method {}({})", method, fmt::join(kinds, ", ")));
}

JavaValue JavaProxy::ReadField(std::string_view field) {
  const auto found = fields.find(field);
  if (found == fields.end()) throw JavaError(fmt::format("no field {}", field));
  return found->second;
}

JavaObject NewJavaRunnable(std::function<void()> action) {
  auto runnable = std::make_shared<JavaProxy>("java.lang.Runnable");
  // `run` has no parameters, so `Fit` accepts only a call without arguments, and its void result
  // is handed back as null.
  runnable->Define("run", std::move(action));
  return JavaObject(std::move(runnable));
}

}  // namespace engine
