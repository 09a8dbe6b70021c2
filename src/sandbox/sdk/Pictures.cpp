/*
 * Turns a named texture or a text into a base64 PNG. Both functions end in the same encoding step
 * and report failure as empty text.
 */
#include "sandbox/sdk/Pictures.h"

#include <qrencode.h>

#include <memory>

#include "engine/core/Base64.h"
#include "engine/render/Texture.h"

namespace sandbox {

using namespace engine;

namespace {

constexpr int kQuietModules = 4;  // the blank margin that readers need on each side
constexpr Pixel kInk{0, 0, 0, 255};
constexpr Pixel kPaper{255, 255, 255, 255};

}  // namespace

std::string ArtAsBase64(std::string_view name) {
  const Texture* art = Texture::Load(name);
  return art ? ToBase64(art->Read().EncodePng()) : "";
}

std::string QrCodeAsBase64(const std::string& text, int side) {
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M),
                                                             QRcode_free);
  // Whole pixels per module, rounded down: a code 25 modules wide in a side of 300 gives 300 / 33
  // = 9. A failed encoding or too small a side gives 0 and is turned away below.
  const int moduleSide = code ? side / (code->width + 2 * kQuietModules) : 0;
  if (moduleSide <= 0 || side > Bitmap::kMaxSide) return {};

  Bitmap picture(side, side, kPaper);
  const Bitmap darkModule(moduleSide, moduleSide, kInk);
  // The rounding remainder joins the margin: (300 - 25 * 9) / 2 = 37 pixels, still at least four
  // modules of 9.
  const int margin = (side - code->width * moduleSide) / 2;
  for (int y = 0; y < code->width; ++y) {
    for (int x = 0; x < code->width; ++x) {
      // Only the lowest bit holds the colour; libqrencode uses the others for the module's role.
      const bool isDark = code->data[y * code->width + x] & 1;
      if (isDark) picture.Paste(darkModule, margin + x * moduleSide, margin + y * moduleSide);
    }
  }
  return ToBase64(picture.EncodePng());
}

}  // namespace sandbox
