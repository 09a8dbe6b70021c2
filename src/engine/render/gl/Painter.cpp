/*
 * Sends a draw list to the graphics card: it clears the target, uploads all vertices and indices
 * at once, then draws batch by batch. For each batch, TextureCache says which card texture holds
 * each picture and where on it, and SpriteShader turns that into uniforms. The two buffers stay
 * bound from the constructor on, and Paint relies on that.
 */
#include "engine/render/gl/Painter.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

template <class T>
void Fill(GLenum buffer, std::span<const T> items) {
  glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// glClear ignores the viewport but obeys the scissor, so the whole target turns black first and
// then only the viewport takes the colour.
void ClearBetweenBars(Color color, PixelRect viewport) {
  Clear(kBlack);
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
  Clear(color);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

Painter::Painter() {
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  // The attribute pointers refer to whichever array buffer is bound at this call, so the binding
  // has to come first.
  SpriteShader::SetVertexLayout();
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  // Colours are premultiplied by alpha, hence GL_ONE for the source.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Painter::~Painter() {
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteBuffers(1, &indexBuffer);
}

void Painter::Paint(const DrawList& list, PixelRect viewport, bool fillsTarget) {
  textures.Collect();
  // Prepare picks mipmap levels by this density, so it must be set before the batches.
  textures.SetPixelDensity(list.pixelDensity());
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  if (fillsTarget) {
    Clear(list.background());
  } else {
    ClearBetweenBars(list.background(), viewport);
  }

  Fill(GL_ARRAY_BUFFER, list.vertices());
  Fill(GL_ELEMENT_ARRAY_BUFFER, list.indices());
  for (const DrawList::Batch& batch : list.batches()) {
    SpriteShader::Slots slots;
    std::array<unsigned, DrawList::kTexturesPerBatch> units{};
    for (int slot = 0; slot < batch.textureCount; ++slot) {
      const TextureCache::Place place = textures.Prepare(*batch.textures[static_cast<std::size_t>(slot)]);
      // Pictures on the same card texture share a unit. If slots 0 and 2 lie on the sheet and slot
      // 1 does not, they get units 0, 1, 0 and unitCount is 2. For a new handle, the search ends
      // exactly where the next line stores it, so the index holds either way.
      const auto unit = std::ranges::find(units.begin(), units.begin() + slots.unitCount, place.handle);
      if (unit == units.begin() + slots.unitCount) units[static_cast<std::size_t>(slots.unitCount++)] = place.handle;
      slots.places[static_cast<std::size_t>(slot)] = {place.scale, place.offset};
      slots.units[static_cast<std::size_t>(slot)] = static_cast<float>(unit - units.begin());
    }
    // Binding waits until the whole batch is prepared, because Prepare may itself bind textures to
    // the active unit while uploading.
    for (int unit = 0; unit < slots.unitCount; ++unit) {
      glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
      glBindTexture(GL_TEXTURE_2D, units[static_cast<std::size_t>(unit)]);
    }
    glActiveTexture(GL_TEXTURE0);  // where the next batch's uploads go
    shader.Use(batch, slots, list.screenSize());
    // With an index buffer bound, the last argument is an offset in bytes: firstIndex 6 becomes
    // 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.firstIndex * sizeof(std::uint32_t)));
  }
}

}  // namespace engine
