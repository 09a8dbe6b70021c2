/*
 * Adds uvSpeed times the frame time to the texture offset of the renderer's material, which itself
 * holds the running total.
 */
#include "widgets/sprites/UVLooper.h"

#include "engine/render/Renderer.h"

using namespace engine;

void UVLooper::Describe(Fields<UVLooper>& fields) { fields.Add("uvSpeed", &UVLooper::uvSpeed); }

void UVLooper::OnUpdate() {
  auto* renderer = object().Get<Renderer>();
  if (!renderer) return;
  Material& material = renderer->material();
  material.setMainTextureOffset(material.mainTextureOffset() + uvSpeed * Time().delta());
}
