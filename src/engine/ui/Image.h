#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType {
  /// Stretched as a whole.
  Simple,
  /// Stretched but for its border; the same as Simple for a sprite that has none.
  Sliced,
  Tiled,
};

/// How an image grows with its fill amount. The turning ones start at the top.
enum class ImageFill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// Shows a sprite, or a plain colour without one. On an object that has no size it takes the sprite's.
class Image final : public Graphic {
 public:
  static void Describe(Fields<Image>& fields);

  const Sprite* sprite() const { return mSprite; }
  void setSprite(const Sprite* sprite) { ChangeContent(mSprite, sprite); }
  /// Gives the object the size of the sprite, if there is one.
  void SetNativeSize();

  void setType(ImageType value) { ChangeMesh(imageType, value); }
  /// Keeps the sprite's proportions, centred in the rectangle.
  void setPreserveAspect(bool value) { ChangeMesh(preserveAspect, value); }

  void setFill(ImageFill value) { ChangeMesh(fill, value); }
  /// From 0 to 1. It shows only with a fill other than None.
  float fillAmount() const { return Clamp01(mFillAmount); }
  void setFillAmount(float amount) { ChangeMesh(mFillAmount, Clamp01(amount)); }

  float PreferredSize(int axis) override;

 private:
  void OnCreate() override;
  void BuildMesh(Mesh& target, const Rect& area) override;
  const Texture* meshTexture() const override { return mSprite ? mSprite->texture : nullptr; }

  bool isSliced() const;
  float BorderScaleIn(const Rect& area) const;
  void AddPicture(Mesh& target, const Rect& area, float pixelSize) const;
  void AddBar(Mesh& target, const Rect& area) const;
  void AddSector(Mesh& target, const Rect& area) const;

  const Sprite* mSprite = nullptr;
  ImageType imageType = ImageType::Sliced;
  bool preserveAspect = false;
  float borderScale = 1;  // of a border or a tile
  ImageFill fill = ImageFill::None;
  float mFillAmount = 1;
};

}  // namespace engine
