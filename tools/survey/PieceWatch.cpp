#include "survey/PieceWatch.h"

#include "engine/core/Error.h"
#include "engine/physics/Collider.h"
#include "game/App.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/themes/Theme.h"
#include "harness/Levels.h"

using namespace engine;

namespace survey {
namespace {

constexpr double kSecondsBetweenLooks = 0.5;
/// The top of a heap may hide behind the counter until the fruits below it go, but not for this long.
constexpr double kLodgedSeconds = 30;
constexpr float kSamePlace = 0.5f;

/// The wall is open at the top, so a point is inside when the wall passes below it an odd number of times.
bool Holds(const EdgeCollider& wall, Vec2 worldPoint) {
  const Vec2 point = wall.transform().InverseTransformPoint({worldPoint, 0});
  bool isInside = false;
  for (std::size_t i = 1; i < wall.points().size(); ++i) {
    const Vec2 from = wall.points()[i - 1], to = wall.points()[i];
    if ((from.x <= point.x) == (to.x <= point.x)) continue;
    isInside ^= Lerp(from.y, to.y, (point.x - from.x) / (to.x - from.x)) < point.y;
  }
  return isInside;
}

[[noreturn]] void Report(const Body& piece, std::string_view problem) {
  const Vec3 place = App::NodeRecordCtrl().theme->transform().InverseTransformPoint(piece.transform().position());
  throw Error(fmt::format("{} {} at {:.1f},{:.1f}", piece.object().name(), problem, place.x, place.y));
}

}  // namespace

void PieceWatch::Look() {
  const double now = Time().now();
  if (now < nextLook) return;
  nextLook = now + kSecondsBetweenLooks;

  SceneObject& theme = App::NodeRecordCtrl().theme->object();
  const EdgeCollider& wall = *theme.Find("container")->Get<EdgeCollider>();
  const std::vector<Hidden> hiddenBefore = std::exchange(hidden, {});
  const std::vector<Ref<Body>> outsideBefore = std::exchange(outside, {});
  for (Body* piece : theme.GetAllInChildren<Body>()) {
    if (piece->bodyType() != BodyType::Dynamic) continue;
    const Vec2 place = piece->transform().position();
    if (!Holds(wall, place)) {
      // Once is no proof: the position prop flies pieces straight across the walls.
      if (std::ranges::count(outsideBefore, piece, &Ref<Body>::get) > 0) Report(*piece, "left the container");
      outside.emplace_back(piece);
    }
    // A barrier may be waiting at the bottom of a scrolling theme.
    if (harness::IsInReach(place) || !piece->object().Get<ColliderClickListener>()) continue;

    const auto known = std::ranges::find_if(hiddenBefore, [&](const Hidden& other) {
      return other.piece == piece && glm::distance(other.place, place) < kSamePlace;
    });
    hidden.push_back(known != hiddenBefore.end() ? *known : Hidden{piece, place, now});
    if (now - hidden.back().since > kLodgedSeconds) Report(*piece, "lodged out of reach");
  }
}

}  // namespace survey
