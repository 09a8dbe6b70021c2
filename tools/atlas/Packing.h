#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Picture.h"

namespace atlas {

inline constexpr int kMipLevels = 3;

/// Where a picture's top left pixel lies on its page.
struct Placement {
  const Picture* picture;
  int x;
  int y;
};

/// One texture's worth of pictures.
struct Page {
  int width = 0;
  int height = 0;
  std::vector<Placement> placements;

  /// The pictures in their places, each with its edge pixels repeated into the gap around it; then the
  /// smaller mipmaps, which software OpenGL would take a tenth of a second a page to make.
  std::vector<std::uint32_t> Paint() const;
};

/// Small pictures share pages; a large one gets its own, so that it is loaded only where it is shown.
std::vector<Page> Pack(std::span<const Picture> pictures);

}  // namespace atlas
