#include "engine/render/gl/TextureCache.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kIdleFramesBeforeDropping = 1800;

void SendRows(const Bitmap& bitmap, int top, int bottom, int level = 0) {
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, bitmap.width, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                  &bitmap.At(0, top));
}

}  // namespace

TextureCache::~TextureCache() {
  for (const Copy& copy : copies) glDeleteTextures(1, &copy.handle);
}

void TextureCache::Bind(const Texture& texture, int unit) {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  const auto copy =
      std::ranges::find_if(copies, [&](const Copy& c) { return c.texture == &texture && !c.upload.expired(); });
  if (copy != copies.end()) {
    copy->idleFrames = 0;
    glBindTexture(GL_TEXTURE_2D, copy->handle);
    SendStaleRows(texture);
    return;
  }
  GLuint handle = 0;
  glGenTextures(1, &handle);
  copies.push_back({&texture, texture.upload, handle});
  glBindTexture(GL_TEXTURE_2D, handle);
  SendAll(texture);
}

void TextureCache::Collect() {
  std::erase_if(copies, [](Copy& copy) {
    const bool unwanted = copy.upload.expired() || ++copy.idleFrames > kIdleFramesBeforeDropping;
    if (unwanted) glDeleteTextures(1, &copy.handle);
    return unwanted;
  });
}

void TextureCache::SendAll(const Texture& texture) {
  glTexStorage2D(GL_TEXTURE_2D, texture.levels, GL_RGBA8, texture.width(), texture.height());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  if (texture.source) {
    for (int level = 0; level < texture.levels; ++level) {
      SendRows(texture.source(level), 0, texture.height() >> level, level);
    }
  } else {
    SendRows(texture.pixels, 0, texture.height());
  }
  *texture.upload = {};
}

void TextureCache::SendStaleRows(const Texture& texture) {
  Texture::Upload& upload = *texture.upload;
  if (upload.staleTop < upload.staleBottom) SendRows(texture.pixels, upload.staleTop, upload.staleBottom);
  upload = {};
}

}  // namespace engine
