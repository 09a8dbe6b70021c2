#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "foundation/singletons/Singleton.h"

/// Shows the game's short messages, each on a toast of its own.
class TipManager final : public DaxUtils::Singleton<TipManager> {
 public:
  /// Does nothing outside the game scene.
  void ShowMsg(std::string_view msg);

  /// The layer that toasts are shown on.
  engine::Ref<engine::SceneObject> trsRoot;
};
