#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

/// Files bodies by position in a rectangle that is quartered wherever it gets crowded. It does not own them: clear it
/// before they move or go.
class QuadTree {
 public:
  static constexpr int kDefaultMaxBodiesPerNode = 6;
  static constexpr int kDefaultMaxLevel = 6;

  class IQuadTreeBody {
   public:
    virtual engine::Vec2 Position() const = 0;
    /// For those who query; the tree files every body.
    virtual bool QuadTreeIgnore() const = 0;

   protected:
    ~IQuadTreeBody() = default;
  };
  using Bodies = std::vector<IQuadTreeBody*>;

  explicit QuadTree(engine::Rect bounds, int maxBodiesPerNode = kDefaultMaxBodiesPerNode,
                    int maxLevel = kDefaultMaxLevel)
      : mBounds(bounds), maxBodiesPerNode(maxBodiesPerNode), maxLevel(maxLevel) {}
  /// A node one level below `parent`, with its limits.
  QuadTree(engine::Rect bounds, const QuadTree& parent) { PlaceBelow(parent, bounds); }

  void AddBody(IQuadTreeBody& body);
  /// Forgets every body, and keeps the nodes below for the next tree.
  void Clear();

  /// The child whose quarter holds the point; null for a leaf.
  QuadTree* GetQuadrant(engine::Vec2 point) const;
  QuadTree& GetLowestChild(engine::Vec2 point);

  /// Every body of every leaf that the shape touches, so some may lie outside it. The list lasts until the next query.
  const Bodies& GetBodies(engine::Vec2 point, float radius);
  /// For a tree that lies on the ground: z stands for y.
  const Bodies& GetBodies(engine::Vec3 point, float radius) {
    return GetBodies(engine::Vec2{point.x, point.z}, radius);
  }
  const Bodies& GetBodies(const engine::Rect& rect);
  /// The same, appended to the caller's list.
  void GetBodies(engine::Vec2 point, float radius, Bodies& found) const;
  void GetBodies(engine::Vec3 point, float radius, Bodies& found) const {
    GetBodies(engine::Vec2{point.x, point.z}, radius, found);
  }
  void GetBodies(const engine::Rect& rect, Bodies& found) const;

  bool ContainsCircle(engine::Vec2 center, float radius) const;
  bool ContainsRect(const engine::Rect& rect) const { return mBounds.Overlaps(rect); }

  /// Outlines every node in debug lines for one frame, children first, just above the ground.
  void DrawGizmos() const;

  const engine::Rect& bounds() const { return mBounds; }
  int curLevel() const { return mCurLevel; }

 private:
  class QuadTreePool;

  bool isLeaf() const { return !children.front(); }
  void PlaceBelow(const QuadTree& parent, engine::Rect bounds);
  void Split();
  template <class Touches>
  void Collect(const Touches& touches, Bodies& found) const;
  Bodies& EmptyCache();

  engine::Rect mBounds;
  int maxBodiesPerNode;
  int maxLevel;
  int mCurLevel = 0;
  Bodies bodies;
  std::array<std::unique_ptr<QuadTree>, 4> children;  // anticlockwise from the lower left; all or none
  Bodies entCache;
};
