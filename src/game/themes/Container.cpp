/*
 * Builds one outline on creation and gives the same points to the collider and to the shapes, so
 * that what is drawn matches what fruits bump into. Outline mirrors a half shape, adds the walls
 * and rounds the corners last.
 */
#include "game/themes/Container.h"

#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"

using namespace engine;

namespace {

constexpr int kCurveSteps = 6;
/// Two curves never meet, which would put two points in one place.
constexpr float kLongestShareOfSide = 0.47f;

Vec2 Towards(Vec2 corner, Vec2 neighbour, float distance) {
  // On a side of length 2, a distance of 1.2 would be a share of 0.6; it is cut to 0.47, so the
  // point lies 0.94 from the corner.
  return Lerp(corner, neighbour, std::min(distance / glm::distance(corner, neighbour), kLongestShareOfSide));
}

std::vector<Vec2> Rounded(const std::vector<Vec2>& corners, float rounding) {
  std::vector<Vec2> line{corners.front()};
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    const Vec2 from = Towards(corners[i], corners[i - 1], rounding);
    const Vec2 to = Towards(corners[i], corners[i + 1], rounding);
    for (int step = 0; step <= kCurveSteps; ++step) {
      const float t = static_cast<float>(step) / kCurveSteps;
      // A quadratic Bézier curve with the corner as its control point. At t = 0.5 it passes
      // halfway between the corner and the midpoint of `from` and `to`.
      line.push_back(Lerp(Lerp(from, corners[i], t), Lerp(corners[i], to, t), t));
    }
  }
  line.push_back(corners.back());
  return line;
}

}  // namespace

void Container::Describe(Fields<Container>& fields) {
  fields.Add("points", &Container::points).Add("rounding", &Container::rounding).Add("top", &Container::top);
}

void Container::OnCreate() {
  const std::vector<Vec2> outline = Outline();
  object().Get<EdgeCollider>()->setPoints(outline);
  for (ShapeRenderer* shape : object().GetAllInChildren<ShapeRenderer>()) shape->setPoints(outline);
}

std::vector<Vec2> Container::Outline() const {
  std::vector<Vec2> corners = points;
  if (points.at(0).x == 0) {
    // The first point lies on the axis and is skipped, or it would appear twice. Inserting at the
    // front reverses the order: (0, 0), (2, 0), (3, 4) becomes (-3, 4), (-2, 0), (0, 0), (2, 0),
    // (3, 4).
    for (const Vec2 point : points | std::views::drop(1)) corners.insert(corners.begin(), {-point.x, point.y});
  }
  // The wall tops become the ends of the line, which Rounded copies unchanged, while the authored
  // end points become inner corners and get curves.
  corners.insert(corners.begin(), {corners.front().x, top});
  corners.emplace_back(corners.back().x, top);
  return rounding > 0 ? Rounded(corners, rounding) : corners;
}
