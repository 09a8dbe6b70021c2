#pragma once

#include "widgets/sprites/AtlasFrame.h"

/// Shows a sprite of an atlas on its object's image.
class UIAtlasFrame final : public AtlasFrame {
 public:
  static void Describe(engine::Fields<UIAtlasFrame>& fields);

  /// Until the object has come up, the image keeps its size and the result is empty.
  std::string ResetImageSprite(std::string_view name) override;

  /// When false, the image takes the size of each sprite it shows.
  bool lockedSize = false;

 private:
  void OnCreate() override { afterAwake = true; }
  void Show(const engine::Sprite* sprite) override;

  bool afterAwake = false;
};
