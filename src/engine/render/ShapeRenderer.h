#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A shape through points in the object's own space, plain or with a sprite stretched over it.
class ShapeRenderer : public Renderer {
 public:
  static void Describe(Fields<ShapeRenderer>& fields);

  const std::vector<Vec2>& points() const { return mPoints; }
  void setPoints(std::vector<Vec2> points);
  Color color() const { return mColor; }
  void setColor(Color color) { mColor = color; }

  void Draw(DrawList& list) final;
  void OnFieldsChanged() final { mesh.Clear(); }

 private:
  virtual void Build(Mesh& into, const Rect& uv) const = 0;

  std::vector<Vec2> mPoints;
  Color mColor;
  const Sprite* sprite = nullptr;
  Mesh mesh;
};

/// A band along the points, such as a container's wall. A sprite's width runs along it.
class LineRenderer final : public ShapeRenderer {
 public:
  static void Describe(Fields<LineRenderer>& fields);

 private:
  void Build(Mesh& into, const Rect& uv) const override;

  float width = 0.2f;
  float feather = 0.025f;  // the width over which each edge fades out
  bool closed = false;
};

/// The area inside the points, such as a container's glass.
class PolygonRenderer final : public ShapeRenderer {
 public:
  static void Describe(Fields<PolygonRenderer>& fields);

 private:
  void Build(Mesh& into, const Rect& uv) const override;

  Color topColor;  // these two tint it, blended from its highest point to its lowest
  Color bottomColor;
};

}  // namespace engine
