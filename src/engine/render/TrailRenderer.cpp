/*
 * Records where the object has been and draws a ribbon through those marks, which narrows and
 * changes colour with their age. OnLateUpdate drops expired marks and adds new ones; Draw only
 * reads them, and ends the ribbon at the object's present position.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
  fields.Inherit<Renderer>()
      .Add("time", &TrailRenderer::time)
      .Add("minDistance", &TrailRenderer::minDistance)
      .Add("startWidth", &TrailRenderer::startWidth)
      .Add("endWidth", &TrailRenderer::endWidth)
      .Add("startColor", &TrailRenderer::startColor)
      .Add("endColor", &TrailRenderer::endColor)
      .Add("sprite", &TrailRenderer::sprite);
}

void TrailRenderer::Draw(DrawList& list) {
  // The age below is divided by time, so zero must not get that far.
  if (marks.empty() || time <= 0) return;
  strip.clear();
  for (const Mark& mark : marks) {
    // With time at 0.3, a mark made 0.15 seconds ago has age 0.5, and the default widths give it
    // 0.2.
    const float age = Clamp01(static_cast<float>(Time().now() - mark.madeAt) / time);
    strip.push_back({mark.position, Lerp(startWidth, endWidth, age), Lerp(startColor, endColor, age)});
  }
  const Vec2 head = transform().position();
  // A second point at the same place would add a piece of no length.
  if (head != marks.back().position) strip.push_back({head, startWidth, startColor});

  mesh.Clear();
  mesh.AddStrip(strip, sprite ? sprite->uv : Rect{}, false, sprite ? 0 : startWidth / 4);
  // The marks are already in world space, so the object's matrix must not be applied again.
  list.Add(mesh, Mat4(1), PaintWith(sprite ? sprite->texture : nullptr, kWhite));
}

void TrailRenderer::OnLateUpdate() {
  const double now = Time().now();
  const Vec2 head = transform().position();
  std::erase_if(marks, [&](const Mark& mark) { return now - mark.madeAt > time; });
  // Expired marks go first, so an object at rest whose last mark has just gone gets a new one
  // here.
  if (marks.empty() || glm::distance(head, marks.back().position) > minDistance) marks.push_back({head, now});
}

}  // namespace engine
