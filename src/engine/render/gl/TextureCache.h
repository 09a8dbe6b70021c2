#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// The graphics card's copies of textures, in the current context.
class TextureCache {
 public:
  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  /// Binds the texture to a unit, first sending whatever the card has not got.
  void Bind(const Texture& texture, int unit);
  /// Drops the copies of textures that have gone, and of those not drawn for a while. Called once a frame.
  void Collect();

 private:
  struct Copy {
    const Texture* texture;
    std::weak_ptr<Texture::Upload> upload;
    unsigned handle;
    int bytes;
    int idleFrames = 0;
  };

  /// Drops the copies that have waited longest, until `bytes` more are within the budget or all the rest are in use.
  void MakeRoom(int bytes);

  static void SendRows(const Texture& texture, int level, int top, int bottom);
  static void SendAll(const Texture& texture);

  std::vector<Copy> copies;
};

}  // namespace engine
