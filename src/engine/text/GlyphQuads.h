#pragma once

#include "engine/render/Mesh.h"
#include "engine/text/TextLayout.h"

namespace engine {

class GlyphAtlas;

/// One pass over a text: its letters, its outline or its shadow.
struct GlyphLayer {
  Color color;
  /// Whether colour tags replace `color`.
  bool followsTags = false;
  /// How far each letter is grown on every side, in the text's units.
  float growth = 0;
  Vec2 offset{0};
  /// Pixels of the glyphs' pictures to one unit of the text.
  float scale = 1;
};

/// Adds one quad for each character; that of a blank has no area.
void AddGlyphQuads(Mesh& mesh, const TextLayout& layout, const GlyphLayer& layer, GlyphAtlas& atlas);

}  // namespace engine
