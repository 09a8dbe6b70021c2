#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {
struct Sprite;
}

// Plain lists to be shared. Each is the component of a template of its own, which others refer to as "@path".

class ColorArray final : public engine::Component {
 public:
  static void Describe(engine::Fields<ColorArray>& fields);

  /// Puts the colours on the clipboard, as the source code of a table.
  void GenerateColorCode();

  std::vector<engine::Color> colors;
};

class PositionArray final : public engine::Component {
 public:
  static void Describe(engine::Fields<PositionArray>& fields);

  std::vector<engine::Vec3> positions;
};

class ScriptableObjectList final : public engine::Component {
 public:
  static void Describe(engine::Fields<ScriptableObjectList>& fields);

  /// The first entry with exactly this name; null when there is none.
  engine::SceneObject* GetByName(std::string_view name) const;

  std::vector<engine::Ref<engine::SceneObject>> objectList;
};

class ScriptableSpriteList final : public engine::Component {
 public:
  static void Describe(engine::Fields<ScriptableSpriteList>& fields);

  std::vector<const engine::Sprite*> sprites;
};
