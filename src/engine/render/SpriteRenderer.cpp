/*
 * Places a sprite's rectangle around its pivot and draws it with the object's matrix. A simple
 * sprite goes to the list as one quad; the sliced and tiled modes rebuild a mesh on every Draw.
 * bounds() uses the same area() and pictureToWorld() as Draw, so both follow the pivot and the
 * flips.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
  fields.Inherit<Renderer>()
      .Add("sprite", &SpriteRenderer::mSprite)
      .Add("color", &SpriteRenderer::mColor)
      .Add("size", &SpriteRenderer::mSize)
      .Add("mode", &SpriteRenderer::mode)
      .Add("flipX", &SpriteRenderer::flipX)
      .Add("flipY", &SpriteRenderer::flipY);
}

Vec2 SpriteRenderer::size() const { return mSprite && mSize == Vec2(0) ? mSprite->size / kPixelsPerUnit : mSize; }

Rect SpriteRenderer::bounds() const {
  const Mat4 matrix = pictureToWorld();
  const Vec2 half = size() / 2.0f;
  const Vec2 centre = matrix * Vec4(area().center(), 0, 1);
  // Summing the absolute axes gives the upright box around a turned one: half sizes (2, 1) turned
  // by 90 degrees reach (1, 2).
  const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
  return {centre - reach, centre + reach};
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!mSprite) return;
  const Paint paint = PaintWith(mSprite->texture, mColor);
  if (mode == Mode::Simple) return list.AddQuad(area(), mSprite->uv, pictureToWorld(), paint);

  mesh.Clear();
  if (mode == Mode::Sliced) {
    mesh.AddSliced(*mSprite, area(), 1 / kPixelsPerUnit);
  } else {
    mesh.AddTiled(*mSprite, area(), 1 / kPixelsPerUnit);
  }
  list.Add(mesh, pictureToWorld(), paint);
}

Rect SpriteRenderer::area() const {
  const Vec2 extent = size();
  // The pivot lands on the origin: a 2 by 1 picture with pivot (0.5, 0) runs from (-1, 0) to (1,
  // 1).
  const Vec2 min = -extent * (mSprite ? mSprite->pivot : Vec2(0.5f));
  return {min, min + extent};
}

Mat4 SpriteRenderer::pictureToWorld() const {
  Mat4 matrix = transform().localToWorld();
  // Negating an axis mirrors the picture about its pivot and leaves the object's position, in the
  // last column, as it was.
  if (flipX) matrix[0] = -matrix[0];
  if (flipY) matrix[1] = -matrix[1];
  return matrix;
}

}  // namespace engine
