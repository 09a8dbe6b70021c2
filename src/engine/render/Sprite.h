#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

/// The margins of a sprite that do not stretch when it is sliced, in logical pixels.
struct Border {
  float left = 0, bottom = 0, right = 0, top = 0;

  bool operator==(const Border&) const = default;
};

/// A picture on a texture. The art data/art/fruits/101.svg is the sprite "fruits/101". It lives as long as the runtime.
struct Sprite {
  std::string path;
  const Texture* texture = nullptr;
  Rect uv{{0, 1}, {1, 0}};  ///< texture coordinates of the bottom left (min) and top right (max) corners
  Vec2 size{0};             ///< in logical pixels
  Vec2 pivot{0.5f};         ///< from (0, 0) at the bottom left to (1, 1)
  Border border;

  /// The sprite "folder/name"; null when there is none.
  static const Sprite* Load(std::string_view name);
  /// The whole of a texture that lives as long as the runtime, with the pivot in the centre.
  static const Sprite* FromTexture(const Texture& texture);

  /// "fruits/101"
  const std::string& name() const { return path; }
  /// "101": the name within its atlas.
  std::string_view shortName() const { return std::string_view(path).substr(path.rfind('/') + 1); }
  /// The texture coordinates of a point of the picture, from (0, 0) at the bottom left to (1, 1).
  Vec2 UvAt(Vec2 point) const { return uv.min + uv.size() * point; }
};

/// The sprites of one folder of the art.
class Atlas {
 public:
  Atlas(std::string name, std::vector<const Sprite*> sprites) : mName(std::move(name)), mSprites(std::move(sprites)) {}

  /// The atlas of data/art/<folder>; null when there is none.
  static const Atlas* Load(std::string_view folder);

  const std::string& name() const { return mName; }
  /// In the order of their names.
  const std::vector<const Sprite*>& sprites() const { return mSprites; }
  /// The sprite with this short name; null when there is none.
  const Sprite* GetSprite(std::string_view shortName) const;

 private:
  std::string mName;
  std::vector<const Sprite*> mSprites;
};

}  // namespace engine
