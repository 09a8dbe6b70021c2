#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/Argument.h"
#include "engine/reflect/Codec.h"

namespace engine {

class Component;
template <class T>
class Fields;

struct FieldInfo {
  std::string name;
  const Codec* codec = nullptr;
  /// From the address of the whole object to the field's.
  std::function<void*(void*)> locate;
  /// A remark for whoever writes templates.
  std::string note;

  const void* Locate(const void* object) const { return locate(const_cast<void*>(object)); }
};

struct MethodInfo {
  std::string name;
  /// Throws Error when the argument does not fit.
  std::function<void(Object& self, const Argument&)> invoke;
};

/// One type's field table. It serves templates, copying, JSON and CSV records, calls by name and the driver.
struct TypeInfo {
  explicit TypeInfo(const std::type_info& type);

  const FieldInfo* FindField(std::string_view fieldName) const;
  const MethodInfo* FindMethod(std::string_view methodName) const;

  std::size_t index;     // dense, for tables by type
  std::string name;      // "FRBData"
  std::string fullName;  // "RBSDKWrapper.FRBData"
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  /// Components that come up together do so from the lowest order to the highest.
  int startOrder = 0;
  /// Set for a component that can be made.
  std::unique_ptr<Component> (*create)() = nullptr;
  /// A record's OnBeforeSerialize and OnAfterDeserialize, where it has them.
  void (*beforeWrite)(void*) = nullptr;
  void (*afterRead)(void*) = nullptr;
};

namespace detail {

template <class T>
TypeInfo Describe();

}  // namespace detail

/// The field table of T. Whoever calls this includes Fields.h.
template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo type = detail::Describe<T>();
  return type;
}

}  // namespace engine
