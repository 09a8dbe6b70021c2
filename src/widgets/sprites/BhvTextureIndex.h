#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "widgets/index/IUIIndex.h"

namespace engine {
class Texture;
}

/// Gives one texture of its list to its renderer's shared material, and so to everything that shares it.
class BhvTextureIndex final : public engine::Component, public IUIIndex {
 public:
  static void Describe(engine::Fields<BhvTextureIndex>& fields);

  int index() const override { return _index; }
  void setIndex(int value) override;
  /// Applies the stored index. An empty entry changes nothing.
  void ChangeTexture();

  std::vector<const engine::Texture*> textures;

 private:
  int _index = 0;
};
