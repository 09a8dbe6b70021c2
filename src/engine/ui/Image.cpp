/*
 * Builds the mesh of an image: BuildMesh picks the area, then a whole picture, a bar or a sector
 * according to the fill, and runs the mesh effects last so that they see the finished vertices.
 * AddPicture serves both the whole image and the bar, which may be cropped afterwards.
 */
#include "engine/ui/Image.h"

#include <cmath>

namespace engine {
namespace {

constexpr int kSectorsPerTurn = 8;  // their edges pass through the corners and the middles of the sides

Rect FitInside(const Rect& area, Vec2 shape) {
  // The smaller ratio lets both sides fit: a 50 x 50 shape in a 200 x 100 area has ratios 4 and 2
  // and becomes 100 x 100.
  const Vec2 ratio = area.size() / shape;
  const Vec2 half = shape * std::min(ratio.x, ratio.y) / 2.0f;
  return {area.center() - half, area.center() + half};
}

/// Cuts a mesh of upright quads down to what lies in `keep`.
void CropQuads(Mesh& mesh, const Rect& keep) {
  for (std::size_t first = 0; first + 4 <= mesh.vertices.size(); first += 4) {
    // The first and third vertices must be the quad's low and high corners. They are copied
    // because the loop overwrites them. A quad from 0 to 100 cut at 40 gets its right edge at 40
    // and its uv at 0.4 of the way; one wholly outside shrinks to no area.
    const Vertex low = mesh.vertices[first];
    const Vertex high = mesh.vertices[first + 2];
    const Vec2 size = glm::max(high.position - low.position, Vec2{1e-6f});
    for (Vertex& vertex : std::span(mesh.vertices).subspan(first, 4)) {
      vertex.position = glm::clamp(vertex.position, keep.min, keep.max);
      vertex.uv = glm::mix(low.uv, high.uv, glm::clamp((vertex.position - low.position) / size, 0.0f, 1.0f));
    }
  }
}

/// Where a hand that has made this many turns from the top leaves the unit square.
Vec2 EdgePointAt(float turns) {
  const Vec2 direction{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
  // Dividing by the larger component pushes the point out to the square's edge: an eighth of a
  // turn gives the corner (1, 1), no turn gives (0.5, 1).
  return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
  fields.Inherit<Graphic>()
      .Add("sprite", &Image::mSprite)
      .Add("type", &Image::imageType)
      .Add("preserveAspect", &Image::preserveAspect)
      .Add("borderScale", &Image::borderScale)
      .Add("fill", &Image::fill)
      .Add("fillAmount", &Image::mFillAmount);
}

void Image::OnCreate() {
  // With anchors apart, a zero size delta means a rectangle that follows its parent, so only an
  // image with joined anchors counts as having no size.
  if (transform().sizeDelta() == Vec2{0} && transform().anchorMin() == transform().anchorMax()) SetNativeSize();
}

void Image::SetNativeSize() {
  if (mSprite) transform().setSize(mSprite->size);
}

float Image::PreferredSize(int axis) { return mSprite ? mSprite->size[axis] : 0; }

bool Image::isSliced() const { return mSprite && imageType == ImageType::Sliced && mSprite->border != Border{}; }

// Borders shrink alike on both axes, and the caps of a strip follow its thickness, so that round ends stay round.
float Image::BorderScaleIn(const Rect& area) const {
  if (!isSliced()) return borderScale;
  const Border& border = mSprite->border;
  const Vec2 fixed{border.left + border.right, border.bottom + border.top};
  // A border on the left and right only makes a horizontal strip. A 30 x 10 sprite with caps of 5
  // in a 60 x 20 area gets the smaller of 20 / 10 and 60 / 10, so its caps are drawn at scale 2.
  // The divisor is not zero, since isSliced has ruled out an empty border.
  if (fixed.y == 0) return std::min(area.height() / mSprite->size.y, area.width() / fixed.x);
  if (fixed.x == 0) return std::min(area.width() / mSprite->size.x, area.height() / fixed.y);
  return std::min({borderScale, area.width() / fixed.x, area.height() / fixed.y});
}

void Image::BuildMesh(Mesh& target, const Rect& rect) {
  // The mesh stays empty here, and Draw then adds nothing to the list.
  if (rect.width() <= 0 || rect.height() <= 0 || (fill != ImageFill::None && fillAmount() == 0)) return;
  const Rect area = preserveAspect && mSprite ? FitInside(rect, mSprite->size) : rect;
  if (fill == ImageFill::None || fillAmount() == 1) {
    AddPicture(target, area, BorderScaleIn(area));
  } else if (fill == ImageFill::Clockwise || fill == ImageFill::Anticlockwise) {
    AddSector(target, area);
  } else {
    AddBar(target, area);
  }
  ApplyMeshEffects(target);
}

void Image::AddPicture(Mesh& target, const Rect& area, float pixelSize) const {
  if (isSliced()) {
    target.AddSliced(*mSprite, area, pixelSize);
  } else if (mSprite && imageType == ImageType::Tiled) {
    target.AddTiled(*mSprite, area, pixelSize);
  } else {
    target.AddQuad(area, mSprite ? mSprite->uv : Rect{});
  }
}

void Image::AddBar(Mesh& target, const Rect& area) const {
  const int axis = fill == ImageFill::FromLeft || fill == ImageFill::FromRight ? 0 : 1;
  const auto firstPart = [&](float length) {
    Rect part = area;
    if (fill == ImageFill::FromLeft || fill == ImageFill::FromBottom) {
      part.max[axis] = area.min[axis] + length;
    } else {
      part.min[axis] = area.max[axis] - length;
    }
    return part;
  };

  // A sliced bar keeps the cap on its moving end for as long as both caps fit.
  const float pixelSize = BorderScaleIn(area);
  const float filled = area.size()[axis] * fillAmount();
  float drawn = area.size()[axis];
  if (isSliced()) {
    const Border& border = mSprite->border;
    // With a width of 100 and caps of 20 together, a fill of 0.5 draws a bar of 50, complete with
    // its end cap. A fill of 0.1 draws 20 and crops it to 10. An image that is not sliced is drawn
    // at full length and cropped, so its picture is uncovered rather than squeezed.
    drawn = std::max(filled, pixelSize * (axis == 0 ? border.left + border.right : border.bottom + border.top));
  }
  AddPicture(target, firstPart(drawn), pixelSize);
  if (drawn > filled) CropQuads(target, firstPart(filled));
}

void Image::AddSector(Mesh& target, const Rect& area) const {
  const auto vertexAt = [&](Vec2 share) -> Vertex {
    return {area.min + area.size() * share, mSprite ? mSprite->UvAt(share) : Vec2{0}};
  };
  const float direction = fill == ImageFill::Clockwise ? 1 : -1;
  constexpr float kStep = 1.0f / kSectorsPerTurn;
  // A fill of 0.3 makes sectors ending at 0.125, 0.25 and 0.3. No sector spans a corner of the
  // rectangle, so the outer side of each triangle lies along its edge. The sprite is stretched
  // over the whole area, whatever the image type.
  for (float from = 0; from < fillAmount(); from += kStep) {
    const float to = std::min(from + kStep, fillAmount());
    target.AddTriangle(vertexAt(Vec2{0.5f}), vertexAt(EdgePointAt(from * direction)),
                       vertexAt(EdgePointAt(to * direction)));
  }
}

}  // namespace engine
