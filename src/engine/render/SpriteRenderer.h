#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Shows a sprite in the world, 100 of its pixels to a unit, with its pivot on the object.
class SpriteRenderer final : public Renderer {
 public:
  enum class Mode { Simple, Sliced, Tiled };

  static void Describe(Fields<SpriteRenderer>& fields);

  const Sprite* sprite() const { return mSprite; }
  void setSprite(const Sprite* sprite) { mSprite = sprite; }
  Color color() const { return mColor; }
  void setColor(Color color) { mColor = color; }
  /// In the object's own units: the sprite's, unless one was set.
  Vec2 size() const;
  /// Zero brings back the sprite's own.
  void setSize(Vec2 size) { mSize = size; }
  /// The upright bounds of the picture in the world.
  Rect bounds() const;

  void Draw(DrawList& list) override;

  Mode mode = Mode::Simple;
  bool flipX = false;
  bool flipY = false;

 private:
  Rect area() const;
  Mat4 pictureToWorld() const;

  const Sprite* mSprite = nullptr;
  Color mColor;
  Vec2 mSize{0};
  Mesh mesh;
};

}  // namespace engine
