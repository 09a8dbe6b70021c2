#pragma once

#include <string_view>

#include "foundation/singletons/SingletonBehaviour.h"

/// The resource paths of a picture collection.
class ResourcesManager final : public DaxUtils::SingletonBehaviour<ResourcesManager> {
 public:
  static constexpr std::string_view SPRITE_LOAD_PATH = "atlas/pic";
  static constexpr std::string_view PREFAB_LOAD_PATH = "prefabs/pic";
  static constexpr std::string_view PAPER_LOAD_PATH = "bg/bg";
  static constexpr std::string_view PREVIEW_PATH = "preview";
};
