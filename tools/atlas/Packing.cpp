#include "Packing.h"

#include <algorithm>
#include <stdexcept>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace atlas {
namespace {

// A cell is one pixel of the smallest mipmap. With a cell of margin, neighbours never bleed into each other.
constexpr int kCell = 1 << (kMipLevels - 1);
constexpr int kSharedPageSide = 2048;
constexpr int kLargestSide = 4096;
constexpr int kLargeArea = 580 * 580;  // a backdrop is over it, so only the one in view is in memory

int CellsFor(int pixels) { return (pixels + kCell - 1) / kCell + 2; }

void Place(Page& page, const Picture& picture, int column, int row) {
  page.placements.push_back({&picture, (column + 1) * kCell, (row + 1) * kCell});
  page.width = std::max(page.width, (column + CellsFor(picture.width)) * kCell);
  page.height = std::max(page.height, (row + CellsFor(picture.height)) * kCell);
}

/// A page of at most this many cells across, with as many of `rects` as fit on it; those are marked as packed.
Page TryPack(std::vector<stbrp_rect>& rects, int columns, std::span<const Picture> pictures) {
  std::vector<stbrp_node> nodes(static_cast<std::size_t>(columns));
  stbrp_context context;
  stbrp_init_target(&context, columns, kSharedPageSide / kCell, nodes.data(), columns);
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

  Page page;
  for (const auto& rect : rects) {
    if (rect.was_packed) Place(page, pictures[static_cast<std::size_t>(rect.id)], rect.x, rect.y);
  }
  return page;
}

/// Makes the smallest page that takes all of `waiting`, or else a full one, and removes what it took.
Page FillPage(std::vector<stbrp_rect>& waiting, std::span<const Picture> pictures) {
  constexpr int kMostColumns = kSharedPageSide / kCell;
  int bestColumns = kMostColumns, leastArea = kSharedPageSide * kSharedPageSide;
  for (int columns = kMostColumns; columns > 0; --columns) {
    const Page page = TryPack(waiting, columns, pictures);
    if (page.placements.size() == waiting.size() && page.width * page.height < leastArea) {
      bestColumns = columns;
      leastArea = page.width * page.height;
    }
  }
  Page page = TryPack(waiting, bestColumns, pictures);
  std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
  return page;
}

std::uint32_t Mean(std::array<std::uint32_t, 4> pixels) {
  std::uint32_t mean = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    std::uint32_t sum = 2;  // rounds to the nearest
    for (std::uint32_t pixel : pixels) sum += pixel >> shift & 0xff;
    mean |= sum / 4 << shift;
  }
  return mean;
}

/// Appends a half-size copy of the picture that `pixels` ends with.
void AppendHalved(std::vector<std::uint32_t>& pixels, std::size_t width, std::size_t height) {
  const std::size_t start = pixels.size() - width * height;
  for (std::size_t y = 0; y < height; y += 2) {
    for (std::size_t x = 0; x < width; x += 2) {
      const std::size_t at = start + y * width + x;
      pixels.push_back(Mean({pixels[at], pixels[at + 1], pixels[at + width], pixels[at + width + 1]}));
    }
  }
}

}  // namespace

std::vector<std::uint32_t> Page::Paint() const {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
  for (const auto& [picture, left, top] : placements) {
    const int right = (CellsFor(picture->width) - 1) * kCell;
    const int bottom = (CellsFor(picture->height) - 1) * kCell;
    for (int y = -kCell; y < bottom; ++y) {
      const auto* from = picture->pixels.data() + std::clamp(y, 0, picture->height - 1) * picture->width;
      auto* to = pixels.data() + (top + y) * width + left;
      for (int x = -kCell; x < right; ++x) to[x] = from[std::clamp(x, 0, picture->width - 1)];
    }
  }
  for (int level = 0; level + 1 < kMipLevels; ++level) AppendHalved(pixels, width >> level, height >> level);
  return pixels;
}

std::vector<Page> Pack(std::span<const Picture> pictures) {
  std::vector<Page> pages;
  std::vector<stbrp_rect> waiting;
  for (int id = 0; const Picture& picture : pictures) {
    const int side = CellsFor(std::max(picture.width, picture.height)) * kCell;
    if (side > kLargestSide) throw std::runtime_error(picture.name + " is too large: give it a data-scale");
    if (side > kSharedPageSide || picture.width * picture.height > kLargeArea) {
      Place(pages.emplace_back(), picture, 0, 0);
    } else {
      waiting.push_back({.id = id, .w = CellsFor(picture.width), .h = CellsFor(picture.height)});
    }
    ++id;
  }
  while (!waiting.empty()) pages.push_back(FillPage(waiting, pictures));
  return pages;
}

}  // namespace atlas
