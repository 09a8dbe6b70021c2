#pragma once

#include "widgets/sprites/AtlasFrame.h"

/// Shows a sprite of an atlas on its object's sprite renderer.
class BhvAtlasFrame : public AtlasFrame {
 private:
  void Show(const engine::Sprite* sprite) override;
};
