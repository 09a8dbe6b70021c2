#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "widgets/index/IUIIndex.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

/// Shows one sprite of its list on an image.
class UIFrameIndex final : public engine::Component, public IUIIndex {
 public:
  static void Describe(engine::Fields<UIFrameIndex>& fields);

  int index() const override { return _index; }
  void setIndex(int value) override;
  /// Shows that entry without storing the index. An empty entry changes nothing.
  void UpdateFromIndex(int value);
  engine::Image* GetImage();

  std::vector<const engine::Sprite*> sprites;
  /// When false, the image takes the size of each sprite it shows.
  bool lockedSize = false;
  /// The image on the same object, when not set.
  engine::Ref<engine::Image> targetImage;

 private:
  void OnCreate() override { GetImage(); }

  int _index = 0;
};
