/*
 * Finds a bold face through fontconfig, opens it with FreeType and turns single characters into
 * coverage bitmaps. The constructor goes from family name to file path and face index, then opens
 * the library, the face and the stroker, which live together in `Face`. `Rasterize` loads an
 * outline, renders it and, where growth is asked for, renders a stroked copy and unites the two.
 * Because it changes the pixel size of the shared face and the radius of the shared stroker, it
 * sets both anew before relying on them.
 */
#include "engine/text/Font.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>

namespace engine {
namespace {

constexpr char kGameFamily[] = "Noto Sans CJK SC";
constexpr int kUnitsPerQuarterPixel = 16;  // FreeType counts in 1/64 pixel

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

using OwnedGlyph = Owned<FT_GlyphRec, FT_Done_Glyph>;

struct FontFile {
  std::string path;
  int index = 0;
};

// Listing, unlike matching, never offers a substitute that has no Chinese.
FontFile FindBoldFace(const std::string& family) {
  const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(),
                                                                 FC_WEIGHT, FcTypeInteger, FC_WEIGHT_BOLD, nullptr));
  const Owned<FcObjectSet, FcObjectSetDestroy> properties(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
  const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config.get(), wanted.get(), properties.get()));

  FcChar8* path = nullptr;
  int index = 0;
  // Short-circuiting matters: `found` must exist and hold a font before its first pattern is
  // asked. The string that `path` points to belongs to that pattern, so it is copied into the
  // result before `found` goes out of scope.
  if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
    throw Error(fmt::format("the font \"{} Bold\" is not installed (on Debian: fonts-noto-cjk)", family));
  }
  FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
  return {reinterpret_cast<const char*>(path), index};
}

/// Runs one of FreeType's steps that make a new glyph from an old one; null when it fails.
template <class Step>
OwnedGlyph Derive(const OwnedGlyph& source, Step step) {
  // The step overwrites `result` with the new glyph, and its last argument, false, leaves the old
  // one to `source`. A step that hands back the same pointer has made nothing new; owning it here
  // too would free the glyph twice.
  FT_Glyph result = source.get();
  const bool isMade = result && step(&result) == FT_Err_Ok && result != source.get();
  return OwnedGlyph(isMade ? result : nullptr);
}

GlyphBitmap Render(const OwnedGlyph& outline) {
  const OwnedGlyph rendered =
      Derive(outline, [](FT_Glyph* glyph) { return FT_Glyph_To_Bitmap(glyph, FT_RENDER_MODE_NORMAL, nullptr, false); });
  if (!rendered) return {};

  const auto& source = *reinterpret_cast<FT_BitmapGlyph>(rendered.get());
  GlyphBitmap bitmap{static_cast<int>(source.bitmap.width), static_cast<int>(source.bitmap.rows), source.left,
                     source.top};
  bitmap.coverage.resize(bitmap.width * bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    // A row in FreeType's buffer may be longer than its visible width, so rows are found by
    // `pitch` but packed tightly at `width`, which is how `Unite` indexes them.
    std::copy_n(source.bitmap.buffer + y * source.bitmap.pitch, bitmap.width,
                bitmap.coverage.begin() + y * bitmap.width);
  }
  return bitmap;
}

/// Adds to `target` what `source` covers of it.
void Unite(GlyphBitmap& target, const GlyphBitmap& source) {
  // Both glyphs are placed from the same pen position, so the difference of their corners maps
  // source pixels to target pixels. With source left 2 and top 10, and target left 1 and top 11,
  // both offsets are 1, and source pixel (0, 0) lands on (1, 1). The loop bounds clip whatever
  // would fall outside the target.
  const int dx = source.left - target.left;
  const int dy = target.top - source.top;
  for (int y = std::max(0, -dy); y < std::min(source.height, target.height - dy); ++y) {
    for (int x = std::max(0, -dx); x < std::min(source.width, target.width - dx); ++x) {
      std::uint8_t& pixel = target.coverage[(y + dy) * target.width + x + dx];
      // The sum is taken as int and capped, since 200 + 100 would wrap round to 44 in a byte.
      pixel = static_cast<std::uint8_t>(std::min(255, pixel + source.coverage[y * source.width + x]));
    }
  }
}

}  // namespace

// Owns the FreeType handles. The stroker goes first because it was made from the library. A
// constructor that throws halfway still gets here, as `face` is already built by then, so handles
// not yet opened are null.
struct Font::Face {
  FT_Library library = nullptr;
  FT_Face handle = nullptr;
  FT_Stroker stroker = nullptr;

  ~Face() {
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);  // closes its faces too
  }
};

Font::Font() : Font(kGameFamily) {}

Font::Font(const std::string& family) : face(std::make_unique<Face>()) {
  const FontFile file = FindBoldFace(family);
  // Each call needs the handle made by the one before, and `||` stops at the first that returns an
  // error.
  if (FT_Init_FreeType(&face->library) || FT_New_Face(face->library, file.path.c_str(), file.index, &face->handle) ||
      FT_Stroker_New(face->library, &face->stroker)) {
    throw Error(fmt::format("the font file {} cannot be read", file.path));
  }
}

Font::~Font() = default;

bool Font::HasCharacter(char32_t code) const { return FT_Get_Char_Index(face->handle, code) != 0; }

// Unscaled advances come in font units, so the result does not depend on the pixel size that
// `Rasterize` last set. In a font of 1000 units per em, an advance of 500 gives 0.5.
float Font::Advance(char32_t code) const {
  FT_Fixed advance = 0;
  FT_Get_Advance(face->handle, FT_Get_Char_Index(face->handle, code), FT_LOAD_NO_SCALE, &advance);
  return static_cast<float>(advance) / face->handle->units_per_EM;
}

GlyphBitmap Font::Rasterize(const GlyphShape& shape) {
  FT_Glyph loaded = nullptr;
  if (FT_Set_Pixel_Sizes(face->handle, 0, shape.size) ||
      FT_Load_Char(face->handle, shape.code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face->handle->glyph, &loaded)) {
    return {};
  }
  const OwnedGlyph outline(loaded);
  GlyphBitmap body = Render(outline);
  // A blank character has no coverage and returns here, so nothing is stroked for it.
  if (shape.growth <= 0 || body.coverage.empty()) return body;

  // The outer border alone leaves specks where a counter is narrower than the pen; the whole stroke does not.
  FT_Stroker_Set(face->stroker, shape.growth * kUnitsPerQuarterPixel, FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  GlyphBitmap grown =
      Render(Derive(outline, [&](FT_Glyph* glyph) { return FT_Glyph_Stroke(glyph, face->stroker, false); }));
  // The stroke covers a band along the contour and can leave the middle of thick strokes open; the
  // body fills that in. `grown` is the target because it reaches further out on every side.
  Unite(grown, body);
  return grown;
}

}  // namespace engine
