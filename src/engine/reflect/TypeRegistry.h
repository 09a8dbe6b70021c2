#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/reflect/Fields.h"

namespace engine {

/// The component types that templates may name. Each subsystem adds its own in one function.
class TypeRegistry {
 public:
  template <class... Types>
  void Add() {
    (Add(TypeOf<Types>()), ...);
  }
  /// Throws Error when another type already has the name.
  void Add(const TypeInfo& type);

  const TypeInfo* Find(std::string_view name) const;
  const std::map<std::string, const TypeInfo*, std::less<>>& all() const { return types; }

 private:
  std::map<std::string, const TypeInfo*, std::less<>> types;
};

}  // namespace engine
