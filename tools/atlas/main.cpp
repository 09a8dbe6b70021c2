// Packs one folder of the art into pages. A page is written as bare premultiplied RGBA, ready for the graphics card,
// so that the game decodes nothing as it starts. index.txt has a line for each page, followed by its sprites:
//
//   page "FILE" WIDTH HEIGHT MIPMAP-LEVELS
//   sprite "NAME" X Y WIDTH HEIGHT  LOGICAL-WIDTH LOGICAL-HEIGHT  PIVOT-X PIVOT-Y  LEFT BOTTOM RIGHT TOP

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "Packing.h"

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, std::span<const std::byte> bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

void ListSprite(std::ostream& index, const atlas::Placement& placement) {
  const atlas::Picture& picture = *placement.picture;
  index << "sprite " << std::quoted(picture.name);
  for (int value : {placement.x, placement.y, picture.width, picture.height}) index << ' ' << value;
  for (float value : picture.logicalSize) index << ' ' << value;
  for (float value : picture.pivot) index << ' ' << value;
  for (float value : picture.border) index << ' ' << value;
  index << '\n';
}

void WriteAtlas(std::span<const atlas::Page> pages, const fs::path& folder) {
  fs::create_directories(folder);
  std::ostringstream index;
  for (int number = 0; const atlas::Page& page : pages) {
    const std::string file = "page" + std::to_string(number++) + ".rgba";
    const auto pixels = page.Paint();
    WriteFile(folder / file, std::as_bytes(std::span(pixels)));
    index << "page " << std::quoted(file) << ' ' << page.width << ' ' << page.height << ' ' << atlas::kMipLevels
          << '\n';
    for (const auto& placement : page.placements) ListSprite(index, placement);
  }
  WriteFile(folder / "index.txt", std::as_bytes(std::span(index.view())));
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() < 4) throw std::runtime_error("usage: zefaro-atlas SVG-FOLDER PNG-FOLDER OUT-FOLDER NAME...");

  const fs::path svgs = arguments[0];
  const fs::path pngs = arguments[1];
  std::vector<atlas::Picture> pictures;
  for (const std::string& name : std::span(arguments).subspan(3)) {
    pictures.push_back(atlas::ReadPicture(svgs / (name + ".svg"), pngs / (name + ".png")));
  }
  WriteAtlas(atlas::Pack(pictures), arguments[2]);
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
