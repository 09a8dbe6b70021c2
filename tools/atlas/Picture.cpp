/*
 * Turns one drawing into a Picture: the pixels come from a PNG, while the pivot, the border and
 * the logical size come from attributes on the root element of the SVG. ReadPicture decodes the
 * PNG first, because the logical size falls back on the pixel size. An unreadable file or a
 * malformed pivot or border ends in an exception that names the file.
 */
#include "Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <pugixml.hpp>
#include <span>
#include <sstream>
#include <stdexcept>

namespace atlas {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void ReadPixels(const std::filesystem::path& png, Picture& picture) {
  const Surface file(IMG_Load(png.c_str()), SDL_FreeSurface);
  // A failed load is carried on as a null `rgba`, so the one check below covers both steps.
  const Surface rgba(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
  if (!rgba) throw std::runtime_error(png.string() + ": " + SDL_GetError());

  picture.width = rgba->w;
  picture.height = rgba->h;
  picture.pixels.resize(static_cast<std::size_t>(rgba->w * rgba->h));
  // Only the place of alpha matters here, and this is the one format that SDL premultiplies.
  constexpr auto kAlphaLast = SDL_PIXELFORMAT_ARGB8888;
  // SDL may pad the rows it reads from, hence their own pitch; the rows written are tight, at four
  // bytes a pixel.
  SDL_PremultiplyAlpha(rgba->w, rgba->h, kAlphaLast, rgba->pixels, rgba->pitch, kAlphaLast, picture.pixels.data(),
                       rgba->w * 4);
}

/// Leaves `numbers` alone when the attribute is absent.
void ReadNumbers(const std::filesystem::path& svg, pugi::xml_attribute attribute, std::span<float> numbers) {
  if (!attribute) return;
  std::string text = attribute.value();
  std::ranges::replace(text, ',', ' ');
  std::istringstream in(text);
  for (float& number : numbers) in >> number;
  // Too few numbers fail the stream, and a leftover word makes the second read succeed. For a
  // pivot, "0.5,0.5" passes, while "0.5" and "0.5,0.5,1" both throw.
  if (std::string rest; !in || in >> rest) {
    throw std::runtime_error(svg.string() + ": " + attribute.name() + " must be " + std::to_string(numbers.size()) +
                             " number(s)");
  }
}

}  // namespace

Picture ReadPicture(const std::filesystem::path& svg, const std::filesystem::path& png) {
  Picture picture{.name = svg.stem()};
  ReadPixels(png, picture);

  pugi::xml_document document;
  if (const auto result = document.load_file(svg.c_str()); !result) {
    throw std::runtime_error(svg.string() + ": " + result.description());
  }
  const auto root = document.document_element();
  const float scale = root.attribute("data-scale").as_float(1);
  // With a data-scale of 2 and no width, a PNG 200 pixels wide is 100 units wide.
  picture.logicalSize = {root.attribute("width").as_float(static_cast<float>(picture.width) / scale),
                         root.attribute("height").as_float(static_cast<float>(picture.height) / scale)};
  ReadNumbers(svg, root.attribute("data-pivot"), picture.pivot);
  ReadNumbers(svg, root.attribute("data-border"), picture.border);
  return picture;
}

}  // namespace atlas
