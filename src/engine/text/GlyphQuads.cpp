/*
 * Turns a laid-out text into textured quads for one layer, asking the atlas for each visible
 * character. Sizes go from text units to whole picture pixels for the lookup and back to text
 * units for the corners. A lookup may turn the atlas page, after which quads added earlier still
 * refer to the page before.
 */
#include "engine/text/GlyphQuads.h"

#include <cmath>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/LineBreaking.h"

namespace engine {
namespace {

constexpr float kLargestPicture = 256;  // pixels; larger letters are stretched
constexpr float kBoldGrowth = 0.015f;   // of the font size
constexpr float kItalicLean = 0.2f;
constexpr float kQuartersPerPixel = 4;

Color ColorOf(const PlacedCharacter& character, const GlyphLayer& layer) {
  if (!character.color) return layer.color;
  // A layer that ignores tags, such as a shadow, keeps its own hue but still fades with the tag's
  // alpha.
  return layer.followsTags ? *character.color : layer.color.WithAlpha(layer.color.a * character.color->a);
}

}  // namespace

void AddGlyphQuads(Mesh& mesh, const TextLayout& layout, const GlyphLayer& layer, GlyphAtlas& atlas) {
  for (const PlacedCharacter& character : layout.characters) {
    // Size 40 at scale 2 asks for 80 pixels, each 0.5 units wide. Size 300 at scale 1 is held at
    // 256 pixels, each about 1.17 units wide.
    const float pixels = std::clamp(std::round(character.size * layer.scale), 1.0f, kLargestPicture);
    const float unitsPerPixel = character.size / pixels;
    AtlasGlyph glyph;
    if (!IsBlank(character.code) && character.size > 0) {
      const float growth = layer.growth + (character.bold ? character.size * kBoldGrowth : 0);
      // Growth of 1 unit at 0.5 units per pixel is 2 pixels, or 8 quarters. Rounding keeps the
      // number of distinct atlas entries low.
      const float quarters = std::round(std::min(growth / unitsPerPixel, kLargestPicture) * kQuartersPerPixel);
      glyph = atlas.Find({character.code, static_cast<int>(pixels), static_cast<int>(quarters)});
    }

    const Color color = ColorOf(character, layer);
    const auto corner = [&](Vec2 share) -> Vertex {
      Vec2 point = (glyph.bounds.min + glyph.bounds.size() * share) * unitsPerPixel;
      // The lean pivots on the baseline: points above it move right, those below it left.
      if (character.italic) point.x += point.y * kItalicLean;
      return {character.origin + layer.offset + point, glyph.uv.min + glyph.uv.size() * share, color};
    };
    mesh.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
  }
}

}  // namespace engine
