#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {

/// Where the picture of a glyph is.
struct AtlasGlyph {
  /// Around the pen's place on the baseline, in pixels of the picture; empty for a blank.
  Rect bounds;
  Rect uv;
};

/// The pictures of the glyphs in use, on one texture. When that is full a fresh page takes its place, and the texts
/// fill it again with what is still shown; so memory stays bounded however many characters pass by.
class GlyphAtlas final : public Object {
 public:
  GlyphAtlas();

  /// Draws the glyph at first need, which may turn the page.
  AtlasGlyph Find(const GlyphShape& shape);

  const Texture& texture() const { return *mTexture; }
  /// Counts from 1. What was found on an earlier page can be drawn until the frame ends, but no longer.
  int page() const { return mPage; }

 private:
  /// A row of glyphs of about one height.
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  AtlasGlyph Store(const GlyphBitmap& glyph);
  std::optional<PixelRect> Reserve(int width, int height);
  void StartPage(int side);
  void DropOldPages() { oldPages.clear(); }

  std::unique_ptr<Texture> mTexture;
  std::vector<std::unique_ptr<Texture>> oldPages;
  std::map<GlyphShape, AtlasGlyph> glyphs;
  std::vector<Shelf> shelves;
  int mPage = 0;
};

}  // namespace engine
