#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "widgets/index/IUIIndex.h"

namespace engine {
struct Sprite;
}

/// Shows one sprite of its list on its object's sprite renderer, from the moment it comes up.
class BhvSpriteIndex final : public engine::Component, public IUIIndex {
 public:
  static void Describe(engine::Fields<BhvSpriteIndex>& fields);

  int index() const override { return _index; }
  void setIndex(int value) override;
  /// Shows that entry without storing the index; no sprite for an index outside the list.
  void UpdateFromIndex(int value);

  void OnFieldsChanged() override { UpdateFromIndex(_index); }

  std::vector<const engine::Sprite*> sprites;

 private:
  void OnCreate() override { UpdateFromIndex(_index); }

  int _index = 0;
};
