/*
 * Turns a list of points into a mesh, as a band or a filled area, and hands it to the draw list.
 * The mesh is kept between frames: setPoints and OnFieldsChanged clear it, and the next Draw has
 * the subclass's Build fill it again. setColor leaves it alone, since the colour goes along with
 * each draw.
 */
#include "engine/render/ShapeRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

void ShapeRenderer::Describe(Fields<ShapeRenderer>& fields) {
  fields.Inherit<Renderer>()
      .Add("points", &ShapeRenderer::mPoints)
      .Add("color", &ShapeRenderer::mColor)
      .Add("sprite", &ShapeRenderer::sprite);
}

void ShapeRenderer::setPoints(std::vector<Vec2> points) {
  mPoints = std::move(points);
  mesh.Clear();
}

void ShapeRenderer::Draw(DrawList& list) {
  // An empty mesh counts as stale, so a shape whose Build yields no vertices is built again on
  // each Draw.
  if (mesh.vertices.empty()) Build(mesh, sprite ? sprite->uv : Rect{});
  list.Add(mesh, transform().localToWorld(), PaintWith(sprite ? sprite->texture : nullptr, mColor));
}

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
  fields.Inherit<ShapeRenderer>()
      .Add("width", &LineRenderer::width)
      .Add("feather", &LineRenderer::feather)
      .Add("closed", &LineRenderer::closed);
}

void LineRenderer::Build(Mesh& into, const Rect& uv) const {
  std::vector<StripPoint> line;
  for (Vec2 point : points()) line.push_back({point, width});
  into.AddStrip(line, uv, closed, feather);
}

void PolygonRenderer::Describe(Fields<PolygonRenderer>& fields) {
  fields.Inherit<ShapeRenderer>()
      .Add("topColor", &PolygonRenderer::topColor)
      .Add("bottomColor", &PolygonRenderer::bottomColor);
}

void PolygonRenderer::Build(Mesh& into, const Rect& uv) const {
  into.AddPolygon(points(), uv);
  // minmax must not be given an empty range.
  if (into.vertices.empty()) return;
  const auto [lowest, highest] = std::ranges::minmax(points(), {}, [](Vec2 point) { return point.y; });
  for (Vertex& vertex : into.vertices) {
    // With points from y = -1 to y = 3, a vertex at y = 0 gets 0.25, a quarter of the way up from
    // bottomColor.
    vertex.color = Lerp(bottomColor, topColor, (vertex.position.y - lowest.y) / (highest.y - lowest.y));
  }
}

}  // namespace engine
