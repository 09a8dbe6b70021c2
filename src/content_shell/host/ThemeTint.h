#pragma once

#include "engine/scene/SceneObject.h"

namespace Empty {

/// Gives the picture or text on its object the theme colour, and leaves it its own alpha.
class ThemeTint final : public engine::Component {
 private:
  void OnCreate() override;
};

}  // namespace Empty
