#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

/// Loads the theme of a level and places it in the view.
class ThemeCtrl final : public engine::Object {
 public:
  /// The part of the view's height, in world units, that the prop shelf covers.
  static constexpr float kShelfHeight = 2.6f;

  static ThemeCtrl& I() { return engine::Single<ThemeCtrl>(); }

  /// Replaces the theme by the template "themes/theme_N", or else "editor/themes/theme_N". Throws Error without either.
  void LoadTheme(int index);
  /// The same for a theme that carries its own level data; its second place is "editor/theme_N".
  void LoadThemeByDataEditor(int index);
  /// Stands a theme on the prop shelf, unless it scrolls.
  void ResetThemePos(engine::SceneObject& trsTheme);
  /// Whether a theme with these barriers scrolls.
  static bool CheckOwnNextCameraPoint(const engine::SceneObject& barrierContainer);
  /// Whether this level introduces that fruit.
  bool IsShowNewTag(int fruitTypeId) const;

  /// The code of the level's new fruit; empty when it has none.
  std::string newFruitId;
  /// The theme scrolls.
  bool isOwnNextPos = false;
};
