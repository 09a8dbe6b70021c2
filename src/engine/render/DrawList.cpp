/*
 * Turns meshes and quads into one list of screen vertices and indices, split into batches. Reset
 * starts a picture; AddShape then projects a shape, drops it when none of it is visible, and
 * passes it to Emit, after eight shifted copies when it has an outline. Emit picks the batch
 * first, appends the vertices, cuts triangles at the clip and lays the shine on top. Shapes keep
 * the order in which they were added, so only the last batch is ever extended.
 */
#include "engine/render/DrawList.h"

namespace engine {

/// Triangles whose positions on screen are in `projected`.
struct DrawList::Shape {
  std::span<const Vertex> vertices;
  std::span<const std::uint32_t> indices;
  const Texture* texture;
  Rect bounds;
  Rect visible;  // the part of the bounds that is on screen and not clipped away
  Vec2 shift{0};
};

namespace {

using ScreenVertex = DrawList::ScreenVertex;

constexpr Effects kNoEffects;

// Without a graphics card, every pixel of a batch pays for a look-up in each of the batch's textures. A new batch is
// begun where sharing would waste more look-ups than this.
constexpr float kLookUpsWorthADrawCall = 600'000;

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); }

// Where blending is premultiplied, an alpha of 0 with colour left in it adds light without dimming
// what is behind, so both blends can share a batch. Orange (1, 0.5, 0) at alpha 0.5 packs to 128,
// 64, 0 and 128, or with 0 as the last when additive.
Pixel Pack(Color color, Blend blend) {
  const float alpha = Clamp01(color.a);
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
          ToByte(blend == Blend::Additive ? 0 : alpha)};
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min, b.min);
  // Rectangles that do not meet give one of no size, not one turned inside out: 0 to 10 and 20 to
  // 30 give 20 to 20.
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

void Include(Rect& bounds, Vec2 point) {
  bounds.min.x = std::min(bounds.min.x, point.x);
  bounds.min.y = std::min(bounds.min.y, point.y);
  bounds.max.x = std::max(bounds.max.x, point.x);
  bounds.max.y = std::max(bounds.max.y, point.y);
}

// A batch holds one set of these effects and bounds, so a shape that uses them gets a batch to
// itself.
bool Sweeps(const Effects& effects) { return effects.dissolve > 0 || effects.scroll.x != 0 || effects.scroll.y != 0; }

Rect UvBounds(std::span<const Vertex> vertices) {
  Rect bounds{vertices[0].uv, vertices[0].uv};
  for (const Vertex& vertex : vertices) Include(bounds, vertex.uv);
  return bounds;
}

// Starts from a copy of `a`, so the slot and effect bytes carry over. The corners of a triangle
// share them, coming from one Emit.
ScreenVertex Between(ScreenVertex a, const ScreenVertex& b, float t) {
  const auto mix = [t](float from, float to) { return static_cast<std::uint8_t>(Lerp(from, to, t) + 0.5f); };
  a.position = Lerp(a.position, b.position, t);
  a.uv = Lerp(a.uv, b.uv, t);
  a.color = {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
             mix(a.color.a, b.color.a)};
  return a;
}

}  // namespace

/// A triangle, and what cutting leaves of it.
struct DrawList::Polygon {
  std::array<ScreenVertex, 12> corners;  // seven at most, and room for what rounding may add
  std::uint32_t count = 0;

  /// The part that lies at least as far in `direction` as `limit`.
  Polygon Cut(Vec2 direction, float limit) const {
    Polygon kept;
    // An edge adds two corners at most, so the loop goes on only while there is room for both.
    for (std::uint32_t i = 0; i < count && kept.count + 2 <= corners.size(); ++i) {
      const ScreenVertex& from = corners[i];
      const ScreenVertex& to = corners[(i + 1) % count];
      const float fromDepth = glm::dot(from.position, direction) - limit;
      const float toDepth = glm::dot(to.position, direction) - limit;
      if (fromDepth >= 0) kept.corners[kept.count++] = from;
      // The edge crosses the limit here: depths of 3 and -1 put the new corner 3 / 4 of the way
      // along. A corner exactly on the limit makes the product 0 and is not added twice.
      if (fromDepth * toDepth < 0) kept.corners[kept.count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
    }
    return kept;
  }

  // The upper limit is a lower limit in the opposite direction, hence both signs are turned.
  Polygon Within(Vec2 direction, float from, float to) const { return Cut(direction, from).Cut(-direction, -to); }
};

void DrawList::Reset(Vec2 screenSize, Color background, float pixelDensity) {
  mScreenSize = screenSize;
  mBackground = background;
  mPixelDensity = pixelDensity;
  state = {};
  mVertices.clear();
  mIndices.clear();
  mBatches.clear();
}

void DrawList::Add(const Mesh& mesh, const Mat4& localToWorld, const Paint& paint) {
  AddShape(mesh.vertices, mesh.indices, localToWorld, paint);
}

void DrawList::AddQuad(const Rect& area, const Rect& uv, const Mat4& localToWorld, const Paint& paint) {
  const Vertex corners[] = {{area.min, uv.min},
                            {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}},
                            {area.max, uv.max},
                            {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}}};
  AddQuads(corners, localToWorld, paint);
}

void DrawList::AddQuads(std::span<const Vertex> corners, const Mat4& localToWorld, const Paint& paint) {
  // Four corners make two triangles: eight corners need 12 indices, the second quad's starting at
  // 4. The pattern is the same for all quads, so it is kept between calls and only ever extended.
  const std::size_t indexCount = corners.size() / 4 * 6;
  while (quadIndices.size() < indexCount) {
    const auto first = static_cast<std::uint32_t>(quadIndices.size() / 6 * 4);
    quadIndices.insert(quadIndices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
  }
  AddShape(corners, std::span(quadIndices).first(indexCount), localToWorld, paint);
}

// A clip set inside another can only narrow it.
void DrawList::ClipTo(const Rect& area) { state.clip = Intersection(state.clip.value_or(area), area); }

void DrawList::AddShape(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                        const Mat4& localToWorld, const Paint& paint) {
  const Effects& effects = paint.effects ? *paint.effects : kNoEffects;
  const Color tint = paint.tint.WithAlpha(paint.tint.a * state.alpha);
  // A shape that has indices must have vertices too, as the first is read below.
  if (indices.empty() || tint.a <= 0 || effects.dissolve >= 1) return;

  // Shapes are flat and there is no perspective, so three columns of the product are all that is needed.
  const Vec2 xAxis = state.view * localToWorld[0];
  const Vec2 yAxis = state.view * localToWorld[1];
  const Vec2 origin = state.view * localToWorld[3];
  const auto project = [=](const Vertex& vertex) {
    return origin + xAxis * vertex.position.x + yAxis * vertex.position.y;
  };
  if (projected.size() < vertices.size()) projected.resize(vertices.size());
  Rect bounds{project(vertices[0]), project(vertices[0])};
  for (Vec2* out = projected.data(); const Vertex& vertex : vertices) Include(bounds, *out++ = project(vertex));

  const Rect screen{{0, 0}, mScreenSize};
  const Rect visible = Intersection(bounds, state.clip ? Intersection(*state.clip, screen) : screen);
  if (!(visible.width() > 0 && visible.height() > 0)) return;

  const Shape shape{vertices, indices, paint.texture, bounds, visible};
  // The outline goes in first, so that the shape covers its middle.
  if (effects.outlineWidth > 0) AddOutline(shape, effects, tint.a);
  Emit(shape, tint, effects);
}

void DrawList::AddOutline(Shape shape, const Effects& effects, float alpha) {
  constexpr int kDirections = 8;
  constexpr Effects kSilhouette{.flash = 1};
  for (int i = 0; i < kDirections; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kDirections;
    shape.shift = Vec2(std::cos(angle), std::sin(angle)) * effects.outlineWidth;
    Emit(shape, effects.outlineColor.WithAlpha(effects.outlineColor.a * alpha), kSilhouette);
  }
}

void DrawList::Emit(const Shape& shape, Color tint, const Effects& effects) {
  // SelectBatch has to run before anything is appended, because a new batch starts at the present
  // end of the indices.
  const ScreenVertex style{.color = Pack(tint, effects.blend),
                           .slot = SelectBatch(shape, effects),
                           .plain = ToByte(shape.texture ? 0 : 1),
                           .gray = ToByte(effects.gray),
                           .flash = ToByte(effects.flash)};
  const auto first = static_cast<std::uint32_t>(mVertices.size());
  mVertices.resize(first + shape.vertices.size(), style);
  // Packing is repeated only when the vertex colour changes; white times the tint is what `style`
  // already holds.
  Color packed = kWhite;
  Pixel color = style.color;
  for (std::size_t i = 0; i < shape.vertices.size(); ++i) {
    const Vertex& vertex = shape.vertices[i];
    if (vertex.color != packed) {
      packed = vertex.color;
      color = Pack(packed * tint, effects.blend);
    }
    ScreenVertex& out = mVertices[first + i];
    out.position = projected[i] + shape.shift;
    out.uv = vertex.uv;
    out.color = color;
  }

  const auto& indices = shape.indices;
  const std::size_t firstIndex = mIndices.size();
  if (!state.clip ||
      (state.clip->Contains(shape.bounds.min + shape.shift) && state.clip->Contains(shape.bounds.max + shape.shift))) {
    mIndices.insert(mIndices.end(), indices.begin(), indices.end());
    for (std::uint32_t& index : std::span(mIndices).subspan(firstIndex)) index += first;
  } else {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      AddClipped(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    }
  }
  // At 0 and 1 the band lies just outside the shape, so there is nothing to add.
  if (effects.shine > 0 && effects.shine < 1) AddShine(firstIndex, shape.bounds, effects);
  // Counted last, so that the triangles of the shine are included.
  mBatches.back().indexCount = static_cast<std::uint32_t>(mIndices.size()) - mBatches.back().firstIndex;
}

/// Lays a soft band of the shape's white silhouette over its triangles, which needs no draw call of its own.
void DrawList::AddShine(std::size_t firstIndex, const Rect& bounds, const Effects& effects) {
  constexpr int kStripsASide = 4;
  const float lean = glm::radians(effects.shineAngle);
  const Vec2 direction{std::cos(lean), -std::sin(lean)};
  const float reach = glm::dot(bounds.size() / 2.0f, glm::abs(direction));
  const float halfWidth = reach * effects.shineWidth;
  // For a shape 100 wide, at angle 0 and with a shineWidth of 0.2, reach is 50 and halfWidth 10; a
  // shine of 0.25 puts the middle 30 left of the centre.
  const float middle = glm::dot(bounds.center(), direction) + (2 * effects.shine - 1) * (reach + halfWidth);
  if (halfWidth <= 0) return;

  const auto edge = [&](int strip) { return middle + halfWidth * static_cast<float>(strip) / kStripsASide; };
  // The end is fixed beforehand, since AddPolygon appends to the same indices.
  for (std::size_t i = firstIndex, end = mIndices.size(); i + 2 < end; i += 3) {
    const Polygon triangle{{mVertices[mIndices[i]], mVertices[mIndices[i + 1]], mVertices[mIndices[i + 2]]}, 3};
    if (triangle.Within(direction, edge(-kStripsASide), edge(kStripsASide)).count == 0) continue;
    // Colours blend linearly across a triangle, so the soft falloff is approximated in eight
    // strips.
    for (int strip = -kStripsASide; strip < kStripsASide; ++strip) {
      Polygon lit = triangle.Within(direction, edge(strip), edge(strip + 1));
      for (ScreenVertex& corner : std::span(lit.corners).first(lit.count)) {
        const float distance = std::abs(glm::dot(corner.position, direction) - middle);
        const float light = (1 - glm::smoothstep(0.0f, halfWidth, distance)) * effects.shineBrightness;
        corner.color = Pack(kWhite.WithAlpha(light * corner.color.a / 255), Blend::Normal);
        corner.flash = ToByte(1);
      }
      AddPolygon(lit);
    }
  }
}

std::uint8_t DrawList::SelectBatch(const Shape& shape, const Effects& effects) {
  const float area = shape.visible.width() * shape.visible.height();
  // Gives -1 for a shape without a texture, and textureCount for a texture the batch does not have
  // yet.
  const auto slotIn = [&](const Batch& batch) {
    if (!shape.texture) return -1;
    const auto used = std::span(batch.textures).first(static_cast<std::size_t>(batch.textureCount));
    return static_cast<int>(std::ranges::find(used, shape.texture) - used.begin());
  };
  const auto canJoin = [&](const Batch& batch) {
    const int slot = slotIn(batch);
    const bool addsTexture = slot == batch.textureCount;
    const int others = batch.textureCount - (shape.texture && !addsTexture ? 1 : 0);
    // The shape pays for each texture it does not use, and a new texture is paid for by everything
    // already there. A batch with one texture and 500,000 pixels takes a shape of 50,000 with
    // another texture (550,000 wasted), but not one of 200,000 (700,000).
    const float wasted = area * static_cast<float>(others) + (addsTexture ? batch.coverage : 0);
    return !batch.sweep && slot < kTexturesPerBatch && wasted <= kLookUpsWorthADrawCall;
  };

  const bool sweeps = Sweeps(effects);
  if (sweeps || mBatches.empty() || !canJoin(mBatches.back())) {
    mBatches.push_back({.firstIndex = static_cast<std::uint32_t>(mIndices.size())});
  }
  Batch& batch = mBatches.back();
  if (sweeps) batch.sweep = Sweep{effects, shape.bounds, UvBounds(shape.vertices)};
  batch.coverage += area;
  const int slot = slotIn(batch);
  if (slot == batch.textureCount) batch.textures[static_cast<std::size_t>(batch.textureCount++)] = shape.texture;
  // A shape without a texture gets slot 0, and its `plain` byte tells it apart.
  return static_cast<std::uint8_t>(std::max(slot, 0));
}

void DrawList::AddClipped(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Rect& clip = *state.clip;
  const Polygon triangle{{mVertices[a], mVertices[b], mVertices[c]}, 3};
  AddPolygon(triangle.Within({1, 0}, clip.min.x, clip.max.x).Within({0, 1}, clip.min.y, clip.max.y));
}

void DrawList::AddPolygon(const Polygon& polygon) {
  const auto first = static_cast<std::uint32_t>(mVertices.size());
  mVertices.insert(mVertices.end(), polygon.corners.begin(), polygon.corners.begin() + polygon.count);
  // A fan round the first corner: five corners give 0-1-2, 0-2-3 and 0-3-4. When cutting has left
  // no corners, nothing is added.
  for (std::uint32_t i = 2; i < polygon.count; ++i) mIndices.insert(mIndices.end(), {first, first + i - 1, first + i});
}

}  // namespace engine
