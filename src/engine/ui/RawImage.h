#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Shows a texture, such as a downloaded picture, or a plain colour without one.
class RawImage final : public Graphic {
 public:
  static void Describe(Fields<RawImage>& fields);

  const Texture* texture() const { return mTexture; }
  void setTexture(const Texture* texture) { ChangeContent(mTexture, texture); }
  /// The part shown, from (0, 0) at the bottom left to (1, 1); beyond that the texture repeats.
  Rect uvRect() const { return mUvRect; }
  void setUvRect(const Rect& rect) { ChangeMesh(mUvRect, rect); }

  float PreferredSize(int axis) override { return mTexture ? mTexture->size()[axis] : 0; }

 private:
  void BuildMesh(Mesh& target, const Rect& area) override;
  const Texture* meshTexture() const override { return mTexture; }

  const Texture* mTexture = nullptr;
  Rect mUvRect{{0, 0}, {1, 1}};
};

}  // namespace engine
