/*
 * Packs glyph pictures into shelves on a texture and remembers where each shape went. `Find`
 * rasterizes an unknown shape, and `Store` reserves a place, writes the pixels and works out
 * bounds and texture coordinates. When no place is left, `StartPage` sets the full texture aside
 * and forgets its shelves and glyphs. The old texture is dropped at the next frame start, so quads
 * already built from it can still be drawn.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {

constexpr int kFirstSide = 1024;  // a small first page keeps start-up quick
constexpr int kFullSide = 2048;
constexpr int kMargin = 1;  // clear pixels round each glyph, so that its edge is filtered smoothly
constexpr int kShelfStep = 8;

Bitmap ToWhite(const GlyphBitmap& glyph) {
  Bitmap bitmap(glyph.width + 2 * kMargin, glyph.height + 2 * kMargin);
  const std::uint8_t* coverage = glyph.coverage.data();
  for (int y = 0; y < glyph.height; ++y) {
    Pixel* row = &bitmap.At(kMargin, y + kMargin);
    for (int x = 0; x < glyph.width; ++x, ++coverage) row[x] = {*coverage, *coverage, *coverage, *coverage};
  }
  return bitmap;
}

}  // namespace

GlyphAtlas::GlyphAtlas() {
  StartPage(kFirstSide);
  Runtime::Current().Join(Phase::FrameStart, {this, &GlyphAtlas::DropOldPages});
}

AtlasGlyph GlyphAtlas::Find(const GlyphShape& shape) {
  if (const auto known = glyphs.find(shape); known != glyphs.end()) return known->second;
  // `Store` may turn the page and clear `glyphs`, so the entry is added only afterwards and
  // belongs to the current page. Blanks are remembered too.
  const AtlasGlyph glyph = Store(Single<Font>().Rasterize(shape));
  glyphs.emplace(shape, glyph);
  return glyph;
}

AtlasGlyph GlyphAtlas::Store(const GlyphBitmap& glyph) {
  if (glyph.coverage.empty()) return {};
  const Bitmap bitmap = ToWhite(glyph);
  auto place = Reserve(bitmap.width, bitmap.height);
  if (!place) {
    StartPage(kFullSide);
    place = Reserve(bitmap.width, bitmap.height);
    // Even an empty full page is too small for this glyph, so it gets no picture.
    if (!place) return {};
  }
  mTexture->Write(bitmap, place->x, place->y);

  const Vec2 size{bitmap.width, bitmap.height};
  const Vec2 bottomLeft{glyph.left - kMargin, glyph.top - glyph.height - kMargin};
  // The bounds include the margin, so quad and picture stay the same size. Texture rows run
  // downwards while y in the bounds grows upwards; the bottom left corner therefore takes the
  // larger v.
  return {.bounds = {bottomLeft, bottomLeft + size},
          .uv = {Vec2(place->x, place->y + place->height) / mTexture->size(),
                 Vec2(place->x + place->width, place->y) / mTexture->size()}};
}

std::optional<PixelRect> GlyphAtlas::Reserve(int width, int height) {
  // Rounded up to a multiple of 8, so that 33 becomes 40 and glyphs of similar height can share a
  // shelf.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
    return candidate.height == shelfHeight && candidate.used + width <= mTexture->width();
  });
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + shelfHeight > mTexture->height() || width > mTexture->width()) return std::nullopt;
    shelf = shelves.insert(shelves.end(), {top, shelfHeight});
  }
  const PixelRect place{shelf->used, shelf->top, width, height};
  shelf->used += width;
  return place;
}

void GlyphAtlas::StartPage(int side) {
  if (mTexture) oldPages.push_back(std::move(mTexture));
  mTexture = std::make_unique<Texture>("glyphs", side, side);
  glyphs.clear();
  shelves.clear();
  ++mPage;
}

}  // namespace engine
