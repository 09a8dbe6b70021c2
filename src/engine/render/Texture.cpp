#include "engine/render/Texture.h"

#include "engine/core/Base64.h"
#include "engine/core/Runtime.h"
#include "engine/render/ArtLibrary.h"

namespace engine {

Texture::Texture(std::string name, Bitmap pixels)
    : mName(std::move(name)), mWidth(pixels.width), mHeight(pixels.height), pixels(std::move(pixels)) {}

Texture::Texture(std::string name, int width, int height, int levels, std::function<Bitmap(int)> source)
    : mName(std::move(name)), mWidth(width), mHeight(height), levels(levels), source(std::move(source)) {}

const Texture* Texture::Load(std::string_view name) { return Single<ArtLibrary>().FindTexture(name); }

const Texture* Texture::Decode(std::string_view bytes) { return Single<ArtLibrary>().Decode(bytes); }

const Texture* Texture::DecodeBase64(std::string_view text) {
  const std::optional<std::string> bytes = FromBase64(text);
  return bytes ? Decode(*bytes) : nullptr;
}

Bitmap Texture::Read() const { return source ? source(0) : pixels; }

void Texture::Write(const Bitmap& patch, int x, int y) {
  pixels.Paste(patch, x, y);
  const bool wasFresh = upload->staleTop == upload->staleBottom;
  upload->staleTop = wasFresh ? y : std::min(upload->staleTop, y);
  upload->staleBottom = wasFresh ? y + patch.height : std::max(upload->staleBottom, y + patch.height);
}

}  // namespace engine
