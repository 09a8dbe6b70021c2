#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::Describe(Fields<RawImage>& fields) {
  fields.Inherit<Graphic>().Add("texture", &RawImage::mTexture).Add("uvRect", &RawImage::mUvRect);
}

void RawImage::BuildMesh(Mesh& target, const Rect& area) {
  // A texture's rows count from the top.
  target.AddQuad(area, {{mUvRect.min.x, 1 - mUvRect.min.y}, {mUvRect.max.x, 1 - mUvRect.max.y}});
  ApplyMeshEffects(target);
}

}  // namespace engine
