#include "engine/ui/Text.h"

#include <cmath>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/GlyphQuads.h"

namespace engine {
namespace {

// Glyphs do not land on whole pixels, so in a small window they are drawn larger and filtered down to stay crisp.
constexpr float kOversampling = 1.5f;
constexpr float kScaleStep = 0.25f;  // resizing the window redraws the glyphs only now and then
constexpr int kMostAttempts = 5;

// Shares of the font size, from the baseline.
constexpr float kCaretBottom = -0.15f;
constexpr float kCaretTop = 0.9f;

float GlyphScaleFor(float pixelsPerUnit) {
  const float wanted = std::max(pixelsPerUnit, std::min(1.0f, pixelsPerUnit * kOversampling));
  return std::max(1.0f, std::round(wanted / kScaleStep)) * kScaleStep;
}

}  // namespace

void Text::Describe(Fields<Text>& fields) {
  fields.Inherit<Graphic>()
      .Add("value", &Text::value)
      .Add("fontSize", &Text::mFontSize)
      .Add("align", &Text::mAlign)
      .Add("wrap", &Text::mWrap)
      .Add("fit", &Text::mFit)
      .Add("minFontSize", &Text::minFontSize)
      .Add("lineSpacing", &Text::lineSpacing)
      .Add("rich", &Text::mRich)
      .Add("outline", &Text::mOutlineWidth)
      .Add("outlineColor", &Text::mOutlineColor)
      .Add("shadow", &Text::mShadowOffset)
      .Add("shadowColor", &Text::mShadowColor);
}

void Text::setText(std::string_view text) {
  if (value == text) return;
  value = text;
  MarkContentDirty();
}

TextFormat Text::format() const { return {mFontSize, mAlign, mWrap, mFit, minFontSize, lineSpacing, mRich}; }

TextLayout Text::LayOut() const { return LayOutText(Single<Font>(), value, format(), transform().rect()); }

float Text::PreferredSize(int axis) {
  TextFormat natural = format();
  natural.fit = false;
  natural.wrap = mWrap && axis == 1;
  return LayOutText(Single<Font>(), value, natural, transform().rect()).size[axis];
}

Rect Text::CaretAt(std::size_t index) const {
  // An empty text still has a line, which a character without width brings out.
  const TextLayout layout = value.empty() ? LayOutText(Single<Font>(), "\n", format(), transform().rect()) : LayOut();
  if (layout.characters.empty()) return {};
  const bool isAtEnd = index >= layout.characters.size();
  const PlacedCharacter& character = isAtEnd ? layout.characters.back() : layout.characters[index];
  const Vec2 pen = character.origin + Vec2{isAtEnd ? character.advance : 0, 0};
  return {pen + Vec2{0, character.size * kCaretBottom}, pen + Vec2{0, character.size * kCaretTop}};
}

void Text::Prepare(float pixelsPerUnit) {
  ChangeMesh(inkColor, color().WithAlpha(1));
  ChangeMesh(glyphScale, GlyphScaleFor(pixelsPerUnit));
  ChangeMesh(atlasPage, Single<GlyphAtlas>().page());
}

const Texture* Text::meshTexture() const { return &Single<GlyphAtlas>().texture(); }

void Text::BuildMesh(Mesh& target, const Rect& /*area*/) {
  const TextLayout layout = LayOut();
  const GlyphAtlas& atlas = Single<GlyphAtlas>();
  // All glyphs must be on one page. When the page turns on the way, start again; when it turns again, the text is too
  // much for a page and gets coarser glyphs.
  float scale = glyphScale;
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    atlasPage = atlas.page();
    AddLayers(target, layout, scale);
    if (atlasPage == atlas.page()) return;
    target.Clear();
    if (attempt > 0) scale /= 2;
  }
}

void Text::AddLayers(Mesh& target, const TextLayout& layout, float scale) const {
  if (mShadowOffset != Vec2{0}) {
    AddLayer(target, layout, {.color = mShadowColor, .growth = mOutlineWidth, .offset = mShadowOffset, .scale = scale});
  }
  if (mOutlineWidth > 0) AddLayer(target, layout, {.color = mOutlineColor, .growth = mOutlineWidth, .scale = scale});
  AddLayer(target, layout, {.color = inkColor, .followsTags = true, .scale = scale});
}

void Text::AddLayer(Mesh& target, const TextLayout& layout, const GlyphLayer& layer) const {
  Mesh quads;
  quads.vertices.reserve(layout.characters.size() * 4);
  quads.indices.reserve(layout.characters.size() * 6);
  AddGlyphQuads(quads, layout, layer, Single<GlyphAtlas>());
  ApplyMeshEffects(quads);

  const auto first = static_cast<std::uint32_t>(target.vertices.size());
  target.vertices.insert(target.vertices.end(), quads.vertices.begin(), quads.vertices.end());
  for (const std::uint32_t index : quads.indices) target.indices.push_back(first + index);
}

}  // namespace engine
