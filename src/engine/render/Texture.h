#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// Pixels to draw with. Nothing is decoded or sent to the graphics card before the texture is first drawn.
/// Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right. Beyond that they repeat,
/// except on the pages of the art, which have smaller copies for smaller windows.
class Texture {
 public:
  /// Makes the rows from `top` to before `bottom` of a mipmap level.
  using Source = std::function<Bitmap(int level, int top, int bottom)>;

  /// A texture that keeps its pixels, and may be written to.
  Texture(std::string name, Bitmap pixels);
  /// A clear texture for white shapes. Of what is written to it only alpha is kept, in a quarter of the memory.
  Texture(std::string name, int width, int height);
  /// A texture whose pixels are made by `source` when they are needed, and not kept. Each of its mipmap `levels` is
  /// half as wide and high as the one before.
  Texture(std::string name, int width, int height, int levels, Source source);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// The art "folder/name" as a texture of its own, for pictures that repeat; null when there is none.
  static const Texture* Load(std::string_view name);
  /// The picture in PNG or JPEG bytes, which lives as long as the runtime; null when undecodable or oversized.
  static const Texture* Decode(std::string_view bytes);
  /// The same, from the bytes as base64 text.
  static const Texture* DecodeBase64(std::string_view text);

  const std::string& name() const { return mName; }
  int width() const { return mWidth; }
  int height() const { return mHeight; }
  Vec2 size() const { return {mWidth, mHeight}; }
  /// How many mipmap levels it has.
  int levelCount() const { return levels; }

  /// A copy of the pixels.
  Bitmap Read() const { return ReadRows(0, 0, mHeight); }
  /// A copy of the rows from `top` to before `bottom` of a mipmap level.
  Bitmap ReadRows(int level, int top, int bottom) const;
  /// Replaces the pixels under `patch`, whose top left corner goes to (x, y).
  void Write(const Bitmap& patch, int x, int y);

 private:
  friend class TextureCache;

  /// The rows written since they were last sent. The copy on the graphics card is dropped once this has gone.
  struct Upload {
    int staleTop = 0;
    int staleBottom = 0;
  };

  std::string mName;
  int mWidth;
  int mHeight;
  Bitmap pixels;
  std::vector<std::uint8_t> coverage;  // in place of the pixels, for white shapes
  int levels = 1;
  Source source;
  std::shared_ptr<Upload> upload = std::make_shared<Upload>();
};

}  // namespace engine
