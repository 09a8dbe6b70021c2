#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

/// Owns a runtime's sprites and their textures. It reads a folder's index when the folder is first asked for, and
/// a page's pixels only when the page is drawn.
class ArtLibrary {
 public:
  const Atlas* FindAtlas(std::string_view folder);
  const Sprite* FindSprite(std::string_view name);
  /// A sprite's pixels as a texture of their own.
  const Texture* FindTexture(std::string_view name);
  const Sprite& WholeOf(const Texture& texture);
  /// The same bytes give the same texture, so a window that is opened again adds nothing.
  const Texture* Decode(std::string_view bytes);

 private:
  std::optional<Atlas> ReadAtlas(const std::string& folder);

  std::deque<Texture> pages;
  std::deque<Sprite> sprites;
  std::map<std::string, std::optional<Atlas>, std::less<>> atlases;
  std::map<const Sprite*, Texture> cutOuts;
  std::map<const Texture*, Sprite> wholes;
  std::map<std::string, Texture, std::less<>> decoded;
};

}  // namespace engine
