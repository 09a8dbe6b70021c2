#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

/// The gray and the normal material for sprites, each made at first need.
class GrayMaterials {
 public:
  std::shared_ptr<engine::Material> For(bool isGray);

 private:
  std::shared_ptr<engine::Material> grayMaterial;
  std::shared_ptr<engine::Material> normalMaterial;
};

/// Grays the sprite renderers that are active on and below its object when it comes up.
class SpriteGray final : public engine::Component {
 public:
  static void Describe(engine::Fields<SpriteGray>& fields);

  /// Does nothing when that is its state already.
  void SetGrayState(bool isGray);

 private:
  void OnCreate() override;

  std::vector<engine::Ref<engine::SpriteRenderer>> exitGrayArr;
  std::vector<engine::Ref<engine::SpriteRenderer>> containerGrayArr;
  GrayMaterials materials;
  bool mIsGray = false;
};

/// Grays the sprite renderer on its object.
class SpriteGraySingle final : public engine::Component {
 public:
  static void Describe(engine::Fields<SpriteGraySingle>& fields);

  void SetGrayState(bool isGray);

 private:
  GrayMaterials materials;
};
