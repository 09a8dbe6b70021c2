/*
 * Builds vertices and triangle indices for quads, sprites, strips and filled outlines. Shapes are
 * appended: each takes the current vertex count as the base of its indices, so several can share
 * one mesh until Clear. The sliced and tiled sprites are made of upright quads, which pass through
 * the four-vertex AddQuad, while strips and polygons fill both vectors themselves. Strips and
 * outlines too degenerate to show return before they add anything.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <cmath>
#include <numeric>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Twice the signed area of the triangle that a and b span, positive when b lies anticlockwise from
// a.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

/// The four lines that cut a length into border, middle and border. Borders that do not fit shrink.
std::array<float, 4> Cuts(float from, float to, float firstBorder, float lastBorder) {
  const float borders = firstBorder + lastBorder;
  // A length of 10 with borders 8 and 12 gives a fit of 0.5, so both inner cuts land on 4 and the
  // middle is empty. For a reversed length the fit is negative, which keeps the borders on the
  // inner side.
  const float fit = borders > 0 ? std::clamp((to - from) / borders, -1.0f, 1.0f) : 1;
  return {from, from + firstBorder * fit, to - lastBorder * fit, to};
}

/// From a corner of a line to the left edge of a band of width 2 along it.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after) {
  constexpr float kLongestMitre = 2;
  const Vec2 in = Normalized(corner - before);
  const Vec2 out = Normalized(after - corner);
  const Vec2 along = Normalized(in + out);
  const float cosine = std::max(glm::dot(along, in), glm::dot(along, out));
  // At a right angle the cosine is about 0.71 and the mitre about 1.41 long. The lower limit of
  // 1/2 stops it at 2, as a line that nearly turns back would otherwise throw out an endless
  // spike.
  return LeftOf(along) / std::max(cosine, 1 / kLongestMitre);
}

/// Whether the corner `b` of an anticlockwise outline can be cut off.
bool IsEar(std::span<const Vec2> outline, std::span<const std::uint32_t> left, Vec2 a, Vec2 b, Vec2 c) {
  // The corner must not bend inwards, and no remaining point may lie in the triangle or on its
  // edge. Points at the same position as a corner are passed over, so that duplicates do not block
  // the cut.
  return Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](std::uint32_t index) {
           const Vec2 p = outline[index];
           return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                  Cross(a - c, p - c) >= 0;
         });
}

/// 1 for a triangle with equal sides, falling towards 0 as it thins.
float Roundness(Vec2 a, Vec2 b, Vec2 c) {
  const auto square = [](Vec2 side) { return glm::dot(side, side); };
  const float squares = square(b - a) + square(c - b) + square(a - c);
  // Equal sides of 1 give 2 * 1.73 * 0.87 / 3 = 1, and a right angle between two sides of 1 gives
  // 0.87. Three points in one place would divide by zero, so they count as 0.
  return squares > 0 ? 2 * std::sqrt(3.0f) * std::abs(Cross(b - a, c - a)) / squares : 0;
}

}  // namespace

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::AddQuad(const Rect& area, const Rect& uv, Color color) {
  AddQuad({area.min, uv.min, color}, {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}, {area.max, uv.max, color},
          {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color});
}

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c});
  indices.insert(indices.end(), {first, first + 1, first + 2});
}

void Mesh::AddSliced(const Sprite& sprite, const Rect& area, float pixelSize, Color color) {
  const Border& border = sprite.border;
  const auto xs = Cuts(area.min.x, area.max.x, border.left * pixelSize, border.right * pixelSize);
  const auto ys = Cuts(area.min.y, area.max.y, border.bottom * pixelSize, border.top * pixelSize);
  // Texture cuts are shares of the sprite's size and ignore `pixelSize`: a left border of 8 on a
  // sprite 32 wide cuts at 0.25. When the area is too small, the whole border picture is therefore
  // squeezed, not cropped.
  const auto us = Cuts(0, 1, border.left / sprite.size.x, border.right / sprite.size.x);
  const auto vs = Cuts(0, 1, border.bottom / sprite.size.y, border.top / sprite.size.y);
  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      // A border of 0 makes two cuts equal, and its empty cells are left out.
      if (xs[x] == xs[x + 1] || ys[y] == ys[y + 1]) continue;
      AddQuad({{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}},
              {sprite.UvAt({us[x], vs[y]}), sprite.UvAt({us[x + 1], vs[y + 1]})}, color);
    }
  }
}

void Mesh::AddTiled(const Sprite& sprite, const Rect& area, float pixelSize, Color color) {
  const Vec2 tile = sprite.size * pixelSize;
  if (tile.x <= 0 || tile.y <= 0) return;
  // Rounding up leaves room for a partial tile: an area 25 wide with tiles of 10 gets three
  // columns, the last 5 wide and showing the left half of the sprite.
  const glm::ivec2 count = glm::ceil(area.size() / tile);
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      const Vec2 min = area.min + tile * Vec2(x, y);
      const Vec2 max = glm::min(area.min + tile * Vec2(x + 1, y + 1), area.max);
      AddQuad({min, max}, {sprite.uv.min, sprite.UvAt((max - min) / tile)}, color);
    }
  }
}

void Mesh::AddStrip(std::span<const StripPoint> points, const Rect& uv, bool closed, float feather) {
  const int count = static_cast<int>(points.size());
  if (count < 2) return;
  const auto at = [&](int i) -> const StripPoint& {
    return points[static_cast<std::size_t>(closed ? (i + count) % count : std::clamp(i, 0, count - 1))];
  };
  // Point 0 adds no length, because in a closed strip `at(-1)` is the last point and that edge is
  // counted at the end.
  const auto stepTo = [&](int i) { return i > 0 ? glm::distance(at(i - 1).position, at(i).position) : 0; };
  // A closed strip visits its first point twice, since one vertex cannot hold both the start and
  // the end of `uv` along the band.
  const int last = closed ? count : count - 1;

  float length = 0;
  for (int i = 0; i <= last; ++i) length += stepTo(i);
  // All points coincide, and the division by `length` below would fail.
  if (length == 0) return;

  float travelled = 0;
  for (int i = 0; i <= last; ++i) {
    travelled += stepTo(i);
    const StripPoint& point = at(i);
    const Vec2 left = Mitre(at(i - 1).position, point.position, at(i + 1).position);
    const float u = Lerp(uv.min.x, uv.max.x, travelled / length);
    // A width of 10 with a feather of 2 is solid up to 4 from the middle and gone at 6, so the
    // fade is centred on the nominal edge at 5.
    const float solid = std::max(point.width - feather, 0.0f) / 2;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Color faded = point.color.WithAlpha(0);
    if (feather > 0) vertices.push_back({point.position - left * (solid + feather), {u, uv.min.y}, faded});
    vertices.push_back({point.position - left * solid, {u, uv.min.y}, point.color});
    vertices.push_back({point.position + left * solid, {u, uv.max.y}, point.color});
    if (feather > 0) vertices.push_back({point.position + left * (solid + feather), {u, uv.max.y}, faded});

    const auto across = static_cast<std::uint32_t>(vertices.size()) - first;
    // Each row has two vertices, or four with a feather, and is joined to the row before it by one
    // quad less than that. The first row has nothing to join.
    for (std::uint32_t v = first; i > 0 && v + 1 < first + across; ++v) {
      indices.insert(indices.end(), {v - across, v - across + 1, v + 1, v + 1, v, v - across});
    }
  }
}

void Mesh::AddPolygon(std::span<const Vec2> outline, const Rect& uv, Color color) {
  if (outline.size() < 3) return;
  Rect bounds{outline[0], outline[0]};
  float doubleArea = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    bounds = {glm::min(bounds.min, outline[i]), glm::max(bounds.max, outline[i])};
    // The sum is twice the signed area: positive for an anticlockwise outline, negative for a
    // clockwise one, and 0 where there is no area or opposite loops cancel.
    doubleArea += Cross(outline[i], outline[(i + 1) % outline.size()]);
  }
  if (doubleArea == 0) return;

  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (Vec2 point : outline) {
    vertices.push_back({point, uv.min + uv.size() * (point - bounds.min) / bounds.size(), color});
  }

  std::vector<std::uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0u);
  // IsEar expects anticlockwise order, so a clockwise outline is walked backwards. Only the
  // indices turn round; the vertices stay as they were added.
  if (doubleArea < 0) std::ranges::reverse(left);
  // Cutting the roundest ear first keeps long slivers out, which a software rasteriser pays for dearly.
  // An outline that crosses itself runs out of ears, and the rest stays empty.
  while (left.size() >= 3) {
    std::size_t best = left.size();
    // Starting below 0 lets an ear of roundness 0, such as a corner on a straight edge, still be
    // chosen and removed.
    float bestShape = -1;
    for (std::size_t i = 0; i < left.size(); ++i) {
      const std::uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
      if (!IsEar(outline, left, outline[a], outline[b], outline[c])) continue;
      const float shape = Roundness(outline[a], outline[b], outline[c]);
      if (shape > bestShape) {
        best = i;
        bestShape = shape;
      }
    }
    if (best == left.size()) break;
    const std::uint32_t b = left[best];
    indices.insert(indices.end(), {first + left[(best + left.size() - 1) % left.size()], first + b,
                                   first + left[(best + 1) % left.size()]});
    // Every round removes one corner, so the loop ends; five corners that all find ears give three
    // triangles. Each round tests every corner against all that remain, so the cost climbs steeply
    // with long outlines.
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
  }
}

}  // namespace engine
