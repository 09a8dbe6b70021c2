#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

/// Grays the image on its object. It comes up in colour.
class UIImageGraySingle : public engine::Component {
 public:
  static void Describe(engine::Fields<UIImageGraySingle>& fields);

  /// Has no effect before the object has come up.
  void setIsGray(bool isGray);

 private:
  virtual std::vector<engine::Ref<engine::Image>> CollectImages() const;
  void OnCreate() override;

  std::string shaderGray = "UI/Gray";
  std::shared_ptr<engine::Material> mat;
};

/// Grays the images that are active on and below its object when it comes up.
class UIImageGray final : public UIImageGraySingle {
 public:
  static void Describe(engine::Fields<UIImageGray>& fields);

 private:
  std::vector<engine::Ref<engine::Image>> CollectImages() const override;

  std::vector<engine::Ref<engine::Image>> exitGrayArr;
};
