#pragma once

#include <optional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"

namespace DaxUtils {

/// Base of a record that is read once from the data asset named after its type.
template <class T>
class SingletonScriptable {
 public:
  static std::string GetPath() { return "config/" + engine::TypeOf<T>().name; }

  /// The asset with the suffix "_Android", else the plain one, else a record of defaults.
  static T& Instance() {
    std::optional<T>& record = Slot();
    if (!record) record = engine::LoadDataAsset<T>(GetPath() + "_Android");
    if (!record) record = engine::LoadDataAsset<T>(GetPath());
    if (!record) record.emplace();
    return *record;
  }

  /// Lets go of the record; the next use reads it again.
  static void Destroy() { Slot().reset(); }

  /// `Instance().Load()` has the asset read ahead of its first real use.
  void Load() {}

 private:
  static std::optional<T>& Slot() { return engine::Single<std::optional<T>>(); }
};

}  // namespace DaxUtils
