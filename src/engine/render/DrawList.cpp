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

Pixel Pack(Color color, Blend blend) {
  const float alpha = Clamp01(color.a);
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
          ToByte(blend == Blend::Additive ? 0 : alpha)};
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min, b.min);
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

void Include(Rect& bounds, Vec2 point) {
  bounds.min.x = std::min(bounds.min.x, point.x);
  bounds.min.y = std::min(bounds.min.y, point.y);
  bounds.max.x = std::max(bounds.max.x, point.x);
  bounds.max.y = std::max(bounds.max.y, point.y);
}

bool Sweeps(const Effects& effects) {
  return effects.dissolve > 0 || (effects.shine > 0 && effects.shine < 1) || effects.scroll.x != 0 ||
         effects.scroll.y != 0;
}

Rect UvBounds(std::span<const Vertex> vertices) {
  Rect bounds{vertices[0].uv, vertices[0].uv};
  for (const Vertex& vertex : vertices) Include(bounds, vertex.uv);
  return bounds;
}

ScreenVertex Between(ScreenVertex a, const ScreenVertex& b, float t) {
  const auto mix = [t](float from, float to) { return static_cast<std::uint8_t>(Lerp(from, to, t) + 0.5f); };
  a.position = Lerp(a.position, b.position, t);
  a.uv = Lerp(a.uv, b.uv, t);
  a.color = {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
             mix(a.color.a, b.color.a)};
  return a;
}

/// A triangle, and what cutting leaves of it.
struct Polygon {
  std::array<ScreenVertex, 12> corners;  // seven at most, and room for what rounding may add
  std::uint32_t count = 0;

  /// The part that lies on the `side` (1 or -1) of the line where coordinate `axis` is `limit`.
  Polygon Cut(int axis, float limit, float side) const {
    Polygon kept;
    for (std::uint32_t i = 0; i < count && kept.count + 2 <= corners.size(); ++i) {
      const ScreenVertex& from = corners[i];
      const ScreenVertex& to = corners[(i + 1) % count];
      const float fromDepth = (from.position[axis] - limit) * side;
      const float toDepth = (to.position[axis] - limit) * side;
      if (fromDepth >= 0) kept.corners[kept.count++] = from;
      if (fromDepth * toDepth < 0) kept.corners[kept.count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
    }
    return kept;
  }
};

}  // namespace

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
  const std::size_t indexCount = corners.size() / 4 * 6;
  while (quadIndices.size() < indexCount) {
    const auto first = static_cast<std::uint32_t>(quadIndices.size() / 6 * 4);
    quadIndices.insert(quadIndices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
  }
  AddShape(corners, std::span(quadIndices).first(indexCount), localToWorld, paint);
}

void DrawList::ClipTo(const Rect& area) { state.clip = Intersection(state.clip.value_or(area), area); }

void DrawList::AddShape(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                        const Mat4& localToWorld, const Paint& paint) {
  const Effects& effects = paint.effects ? *paint.effects : kNoEffects;
  const Color tint = paint.tint.WithAlpha(paint.tint.a * state.alpha);
  if (indices.empty() || tint.a <= 0 || effects.dissolve >= 1) return;

  // Shapes are flat and there is no perspective, so three columns of the product are all that is needed.
  const Vec2 xAxis = state.view * localToWorld[0];
  const Vec2 yAxis = state.view * localToWorld[1];
  const Vec2 origin = state.view * localToWorld[3];
  projected.clear();
  for (const Vertex& vertex : vertices) {
    projected.push_back(origin + xAxis * vertex.position.x + yAxis * vertex.position.y);
  }
  Rect bounds{projected[0], projected[0]};
  for (Vec2 point : projected) Include(bounds, point);

  const Rect screen{{0, 0}, mScreenSize};
  const Rect visible = Intersection(bounds, state.clip ? Intersection(*state.clip, screen) : screen);
  if (!(visible.width() > 0 && visible.height() > 0)) return;

  const Shape shape{vertices, indices, paint.texture, bounds, visible};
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
  ScreenVertex out{.color = Pack(tint, effects.blend),
                   .slot = SelectBatch(shape, effects),
                   .plain = ToByte(shape.texture ? 0 : 1),
                   .gray = ToByte(effects.gray),
                   .flash = ToByte(effects.flash)};
  const auto first = static_cast<std::uint32_t>(mVertices.size());
  Color packed = kWhite;
  for (std::size_t i = 0; const Vertex& vertex : shape.vertices) {
    if (vertex.color != packed) {
      packed = vertex.color;
      out.color = Pack(packed * tint, effects.blend);
    }
    out.position = projected[i++] + shape.shift;
    out.uv = vertex.uv;
    mVertices.push_back(out);
  }

  const auto& indices = shape.indices;
  if (!state.clip ||
      (state.clip->Contains(shape.bounds.min + shape.shift) && state.clip->Contains(shape.bounds.max + shape.shift))) {
    for (std::uint32_t index : indices) mIndices.push_back(first + index);
  } else {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      AddClipped(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    }
  }
  mBatches.back().indexCount = static_cast<std::uint32_t>(mIndices.size()) - mBatches.back().firstIndex;
}

std::uint8_t DrawList::SelectBatch(const Shape& shape, const Effects& effects) {
  const float area = shape.visible.width() * shape.visible.height();
  const auto slotIn = [&](const Batch& batch) {
    if (!shape.texture) return -1;
    const auto used = std::span(batch.textures).first(static_cast<std::size_t>(batch.textureCount));
    return static_cast<int>(std::ranges::find(used, shape.texture) - used.begin());
  };
  const auto canJoin = [&](const Batch& batch) {
    const int slot = slotIn(batch);
    const bool addsTexture = slot == batch.textureCount;
    const int others = batch.textureCount - (shape.texture && !addsTexture ? 1 : 0);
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
  return static_cast<std::uint8_t>(std::max(slot, 0));
}

void DrawList::AddClipped(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Rect& clip = *state.clip;
  const Polygon triangle{{mVertices[a], mVertices[b], mVertices[c]}, 3};
  const Polygon inside =
      triangle.Cut(0, clip.min.x, 1).Cut(0, clip.max.x, -1).Cut(1, clip.min.y, 1).Cut(1, clip.max.y, -1);

  const auto first = static_cast<std::uint32_t>(mVertices.size());
  mVertices.insert(mVertices.end(), inside.corners.begin(), inside.corners.begin() + inside.count);
  for (std::uint32_t i = 2; i < inside.count; ++i) mIndices.insert(mIndices.end(), {first, first + i - 1, first + i});
}

}  // namespace engine
