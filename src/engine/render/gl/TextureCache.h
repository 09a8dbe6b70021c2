#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// The graphics card's copies of textures, in the current context.
///
/// Pages of art share a large sheet, so that one look-up reads any page on it: software rendering reads every
/// texture of a draw call at every pixel. A page is sent as the one mipmap level that has about as many texels
/// as the window shows, so that a small window neither keeps nor reads the larger levels, and no pixel pays for
/// choosing a level.
class TextureCache {
 public:
  /// Where a texture lies on the card: the card's texture that holds it, and how its coordinates map into that one.
  struct Place {
    unsigned handle = 0;
    Vec2 scale{1};
    Vec2 offset{0};
  };

  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  /// Sends whatever the card has not got of the texture, and says where it lies. It may change the bound texture.
  Place Prepare(const Texture& texture);
  /// Sets how many window pixels show one logical pixel.
  void SetPixelDensity(float density);
  /// Drops the copies of textures that have gone, and of those not drawn for a while. Called once a frame.
  void Collect();

  /// How many of the card's textures there are, the sheet included.
  std::size_t handleCount() const;

 private:
  /// A row of pages across a sheet.
  struct Shelf {
    int top = 0;
    int height = 0;
    std::vector<std::pair<int, int>> taken;  // from left to right, each from its left edge to before its right
  };

  /// Made when the first page goes on it, and dropped when the last goes.
  struct Sheet {
    unsigned handle = 0;
    std::vector<Shelf> shelves;
    int pages = 0;
  };

  struct Copy {
    const Texture* texture;
    std::weak_ptr<Texture::Upload> upload;
    Place place;
    int bytes;
    int level;
    bool isOnSheet = false;  // else it has a texture of its own
    int shelf = 0;
    int x = 0;
    int idleFrames = 0;
  };

  /// The mipmap level of `texture` that the card gets.
  int LevelFor(const Texture& texture) const;
  Copy Send(const Texture& texture, int level);
  /// Finds room for the page on the sheet, and sends it there; false where there is none.
  bool SendToSheet(const Texture& texture, int level, Copy& copy);
  void Drop(const Copy& copy);
  /// Drops the copies that have waited longest, until `bytes` more are within the budget or all the rest are in use.
  void MakeRoom(int bytes);

  std::vector<Copy> copies;
  Sheet sheet;
  int levelsTooLarge = 0;    // for the present density
  bool mayHaveRoom = false;  // on the sheet, for pages that live apart
};

}  // namespace engine
