#pragma once

#include <string>
#include <string_view>

#include "engine/core/Runtime.h"

/// A tag that says where the player has come from.
class FromType {
 public:
  static constexpr std::string_view Task = "task";

  static const std::string& Type() { return engine::Single<FromType>().tag; }
  static void FromTypeDirty(std::string_view tag) { engine::Single<FromType>().tag = tag; }
  static bool IsFrom(std::string_view tag) { return Type() == tag; }

 private:
  std::string tag;
};
