#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Sprite;

struct Vertex {
  Vec2 position{0};
  Vec2 uv{0};
  Color color;
};

/// A point on the middle line of a strip.
struct StripPoint {
  Vec2 position{0};
  float width = 1;
  Color color;
};

/// Flat triangles in an object's own space. Clearing keeps the memory, so a mesh that is refilled allocates nothing.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  void Clear();
  /// Four vertices in the order bottom left, top left, top right, bottom right; triangles 0 1 2 and 2 3 0.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  /// An upright quad; `uv.min` goes to its bottom left corner.
  void AddQuad(const Rect& area, const Rect& uv, Color color = kWhite);
  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
  /// The sprite stretched over `area` but for its border. `pixelSize` is the length of one of its pixels here.
  void AddSliced(const Sprite& sprite, const Rect& area, float pixelSize = 1, Color color = kWhite);
  /// The sprite repeated over `area` from the bottom left.
  void AddTiled(const Sprite& sprite, const Rect& area, float pixelSize = 1, Color color = kWhite);
  /// A band along the points with mitred corners. `uv` is stretched over it: x along, y from its right to its left.
  /// Its edges fade out over the width `feather`, which keeps a plain band from looking jagged.
  void AddStrip(std::span<const StripPoint> points, const Rect& uv, bool closed = false, float feather = 0);
  /// The inside of an outline that does not cross itself. `uv` is stretched over its bounds.
  void AddPolygon(std::span<const Vec2> outline, const Rect& uv, Color color = kWhite);
};

}  // namespace engine
