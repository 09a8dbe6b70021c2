/*
 * Looks up sprites and atlases by name in the runtime's one ArtLibrary, and sprites within an
 * atlas by binary search.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Runtime.h"
#include "engine/render/ArtLibrary.h"

namespace engine {

const Sprite* Sprite::Load(std::string_view name) { return Single<ArtLibrary>().FindSprite(name); }

const Sprite* Sprite::FromTexture(const Texture& texture) { return &Single<ArtLibrary>().WholeOf(texture); }

const Atlas* Atlas::Load(std::string_view folder) { return Single<ArtLibrary>().FindAtlas(folder); }

const Sprite* Atlas::GetSprite(std::string_view shortName) const {
  // This relies on mSprites being sorted by short name. The search stops at the first name not
  // below the one wanted: "102" among "101" and "103" lands on "103", hence the comparison below.
  const auto found = std::ranges::lower_bound(mSprites, shortName, {}, &Sprite::shortName);
  return found != mSprites.end() && (*found)->shortName() == shortName ? *found : nullptr;
}

}  // namespace engine
