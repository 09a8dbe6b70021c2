#include "foundation/math/QuadTree.h"

#include "engine/core/Runtime.h"
#include "engine/render/DebugLines.h"

using namespace engine;

namespace {

constexpr std::size_t kQueryRoom = 64;
constexpr float kGizmoHeight = 0.1f;
constexpr Color kGizmoColor{0, 1, 1, 1};
/// The corners of a unit square, in the order of a node's children.
constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

}  // namespace

/// Spare nodes, shared by all trees.
class QuadTree::QuadTreePool {
 public:
  QuadTreePool() {
    while (spares.size() < kMaxPoolCount) spares.push_back(std::make_unique<QuadTree>(Rect{}));
  }

  std::unique_ptr<QuadTree> GetQuadTree(Rect bounds, const QuadTree& parent) {
    if (spares.empty()) return std::make_unique<QuadTree>(bounds, parent);
    std::unique_ptr<QuadTree> node = std::move(spares.back());
    spares.pop_back();
    node->PlaceBelow(parent, bounds);
    return node;
  }

  void PoolQuadTree(std::unique_ptr<QuadTree> node) {
    node->Clear();
    if (spares.size() <= kMaxPoolCount) spares.push_back(std::move(node));
  }

 private:
  static constexpr std::size_t kMaxPoolCount = 1024;

  std::vector<std::unique_ptr<QuadTree>> spares;
};

void QuadTree::AddBody(IQuadTreeBody& body) {
  QuadTree& leaf = GetLowestChild(body.Position());
  leaf.bodies.push_back(&body);
  if (std::ssize(leaf.bodies) > maxBodiesPerNode && leaf.mCurLevel < maxLevel) leaf.Split();
}

void QuadTree::PlaceBelow(const QuadTree& parent, Rect bounds) {
  mBounds = bounds;
  maxBodiesPerNode = parent.maxBodiesPerNode;
  maxLevel = parent.maxLevel;
  mCurLevel = parent.mCurLevel + 1;
}

void QuadTree::Split() {
  const Vec2 half = mBounds.size() / 2.0f;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Vec2 corner = mBounds.min + kCorners[i] * half;
    children[i] = Single<QuadTreePool>().GetQuadTree({corner, corner + half}, *this);
  }
  for (; !bodies.empty(); bodies.pop_back()) AddBody(*bodies.back());
}

void QuadTree::Clear() {
  for (auto& child : children) {
    if (child) Single<QuadTreePool>().PoolQuadTree(std::move(child));
  }
  bodies.clear();
}

QuadTree* QuadTree::GetQuadrant(Vec2 point) const {
  const Vec2 center = mBounds.center();
  const Vec2 corner{point.x > center.x, point.y > center.y};
  return children[std::ranges::find(kCorners, corner) - kCorners.begin()].get();
}

QuadTree& QuadTree::GetLowestChild(Vec2 point) { return isLeaf() ? *this : GetQuadrant(point)->GetLowestChild(point); }

template <class Touches>
void QuadTree::Collect(const Touches& touches, Bodies& found) const {
  found.insert(found.end(), bodies.begin(), bodies.end());
  for (const auto& child : children) {
    if (child && touches(*child)) child->Collect(touches, found);
  }
}

QuadTree::Bodies& QuadTree::EmptyCache() {
  entCache.clear();
  entCache.reserve(kQueryRoom);
  return entCache;
}

const QuadTree::Bodies& QuadTree::GetBodies(Vec2 point, float radius) {
  GetBodies(point, radius, EmptyCache());
  return entCache;
}

const QuadTree::Bodies& QuadTree::GetBodies(const Rect& rect) {
  GetBodies(rect, EmptyCache());
  return entCache;
}

void QuadTree::GetBodies(Vec2 point, float radius, Bodies& found) const {
  Collect([=](const QuadTree& node) { return node.ContainsCircle(point, radius); }, found);
}

void QuadTree::GetBodies(const Rect& rect, Bodies& found) const {
  Collect([&rect](const QuadTree& node) { return node.ContainsRect(rect); }, found);
}

bool QuadTree::ContainsCircle(Vec2 center, float radius) const {
  return glm::distance(center, glm::clamp(center, mBounds.min, mBounds.max)) <= radius;
}

void QuadTree::DrawGizmos() const {
  for (const auto& child : children) {
    if (child) child->DrawGizmos();
  }
  const auto corner = [this](std::size_t index) {
    const Vec2 point = mBounds.min + kCorners[index % kCorners.size()] * mBounds.size();
    return Vec3{point.x, kGizmoHeight, point.y};
  };
  for (std::size_t i = 0; i < kCorners.size(); ++i) DebugLines::DrawLine(corner(i), corner(i + 1), kGizmoColor);
}
