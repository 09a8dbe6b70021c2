#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace atlas {

/// A drawing as pixels, with what its SVG root says about it.
struct Picture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  ///< RGBA bytes, premultiplied, rows from the top
  std::array<float, 2> logicalSize{};
  std::array<float, 2> pivot{0.5f, 0.5f};
  std::array<float, 4> border{};  ///< left, bottom, right, top
};

/// Throws when a file cannot be read or an attribute is malformed.
Picture ReadPicture(const std::filesystem::path& svg, const std::filesystem::path& png);

}  // namespace atlas
