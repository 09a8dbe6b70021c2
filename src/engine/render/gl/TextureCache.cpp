#include "engine/render/gl/TextureCache.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kIdleFramesBeforeDropping = 1800;
constexpr int kBudgetBytes = 52 << 20;  // about what a level in play draws from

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
    SendRows(texture, 0, texture.upload->staleTop, texture.upload->staleBottom);
  } else {
    int bytes = texture.width() * texture.height() * (texture.coverage.empty() ? int{sizeof(Pixel)} : 1);
    if (texture.levels > 1) bytes += bytes / 3;
    MakeRoom(bytes);
    GLuint handle = 0;
    glGenTextures(1, &handle);
    copies.push_back({&texture, texture.upload, handle, bytes});
    glBindTexture(GL_TEXTURE_2D, handle);
    SendAll(texture);
  }
  *texture.upload = {};
}

void TextureCache::Collect() {
  std::erase_if(copies, [](Copy& copy) {
    const bool unwanted = copy.upload.expired() || ++copy.idleFrames > kIdleFramesBeforeDropping;
    if (unwanted) glDeleteTextures(1, &copy.handle);
    return unwanted;
  });
}

void TextureCache::MakeRoom(int bytes) {
  for (const Copy& copy : copies) bytes += copy.bytes;
  if (bytes <= kBudgetBytes) return;
  std::ranges::sort(copies, {}, &Copy::idleFrames);
  // What the last frame drew, this one may yet draw.
  for (; bytes > kBudgetBytes && !copies.empty() && copies.back().idleFrames > 1; copies.pop_back()) {
    bytes -= copies.back().bytes;
    glDeleteTextures(1, &copies.back().handle);
  }
  malloc_trim(0);  // without a graphics card the copies lie on the heap, which would keep the holes they leave
}

void TextureCache::SendAll(const Texture& texture) {
  const bool isCoverage = !texture.coverage.empty();
  glTexStorage2D(GL_TEXTURE_2D, texture.levels, isCoverage ? GL_R8 : GL_RGBA8, texture.width(), texture.height());
  const auto set = [](std::initializer_list<GLenum> names, GLint value) {
    for (const GLenum name : names) glTexParameteri(GL_TEXTURE_2D, name, value);
  };
  set({GL_TEXTURE_MIN_FILTER}, texture.levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  // In software, wrapping round is dear where a side is no power of two.
  if (texture.levels > 1) set({GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}, GL_CLAMP_TO_EDGE);
  if (isCoverage) set({GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}, GL_RED);
  for (int level = 0; level < texture.levels; ++level) SendRows(texture, level, 0, texture.height() >> level);
}

void TextureCache::SendRows(const Texture& texture, int level, int top, int bottom) {
  if (top == bottom) return;
  if (!texture.coverage.empty()) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    return glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture.width(), bottom - top, GL_RED, GL_UNSIGNED_BYTE,
                           texture.coverage.data() + top * texture.width());
  }
  // Strip by strip, because fresh memory for a whole page costs more time than reading the page does.
  constexpr int kRowsInAStrip = 32;
  for (int row = top; row < bottom; row += kRowsInAStrip) {
    const Bitmap strip = texture.ReadRows(level, row, std::min(row + kRowsInAStrip, bottom));
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, row, strip.width, strip.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    strip.pixels.data());
  }
}

}  // namespace engine
