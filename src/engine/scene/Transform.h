#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

/// Where a scene object is. Every object also has a rectangle, anchored in its parent's: the anchors span a share of
/// the parent's rectangle, `sizeDelta` is added to that span, and `anchoredPosition` leads from it to the pivot. The
/// defaults (all centred, no size) make that the same as a plain local position.
class Transform {
 public:
  explicit Transform(SceneObject& object) : object(object) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vec3 localPosition() const;
  void setLocalPosition(Vec3 position);
  Quat localRotation() const { return placement.rotation; }
  void setLocalRotation(Quat rotation) { Change(placement.rotation, rotation); }
  Vec3 localEulerAngles() const { return ToEuler(placement.rotation); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(FromEuler(degrees)); }
  Vec3 localScale() const { return placement.scale; }
  void setLocalScale(Vec3 scale) { Change(placement.scale, scale); }
  void setLocalScale(float scale) { setLocalScale(Vec3{scale}); }

  /// In the world; on a screen canvas that is logical pixels.
  Vec3 position() const { return localToWorld()[3]; }
  void setPosition(Vec3 position);
  Quat rotation() const;
  void setRotation(Quat rotation);
  Vec3 eulerAngles() const { return ToEuler(rotation()); }
  void setEulerAngles(Vec3 degrees) { setRotation(FromEuler(degrees)); }
  /// The product of the scales from the root down.
  Vec3 worldScale() const;

  Vec2 anchorMin() const { return placement.anchorMin; }
  Vec2 anchorMax() const { return placement.anchorMax; }
  void setAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return placement.pivot; }
  void setPivot(Vec2 pivot) { Change(placement.pivot, pivot); }
  Vec2 anchoredPosition() const { return placement.position; }
  void setAnchoredPosition(Vec2 position) { Change(placement.position, Vec3{position, placement.position.z}); }
  Vec2 sizeDelta() const { return placement.sizeDelta; }
  void setSizeDelta(Vec2 delta) { Change(placement.sizeDelta, delta); }
  /// From the lower left anchor to the lower left corner, and from the upper right anchor to the upper right corner.
  Vec2 offsetMin() const { return anchoredPosition() - sizeDelta() * pivot(); }
  Vec2 offsetMax() const { return offsetMin() + sizeDelta(); }
  void setOffsets(Vec2 min, Vec2 max);

  /// The rectangle in the object's own space, whose origin is the pivot.
  Rect rect() const { return Refreshed().mRect; }
  Vec2 size() const { return rect().size(); }
  /// Gives the rectangle this size whatever its anchors are.
  void setSize(Vec2 size) { setSizeDelta(size - AnchorSpan().size()); }
  /// The upright bounds of the rectangle in the world.
  Rect worldRect() const;

  const Mat4& localToWorld() const { return Refreshed().matrix; }
  Vec3 TransformPoint(Vec3 local) const { return localToWorld() * Vec4{local, 1}; }
  Vec3 TransformVector(Vec3 local) const { return localToWorld() * Vec4{local, 0}; }
  /// Along an axis scaled to nothing, every point maps to 0.
  Vec3 InverseTransformPoint(Vec3 world) const { return InverseTransformVector(world - position()); }
  Vec3 InverseTransformVector(Vec3 world) const;

  /// Changes whenever the matrix or the rectangle may have: what a cache of either is keyed on.
  std::uint32_t version() const { return Refreshed().mVersion; }

  /// Takes all local values from another transform.
  void CopyFrom(const Transform& other);

 private:
  friend class SceneObject;

  struct Placement {
    Vec3 position{0};  // anchored
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0};
  };

  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Invalidate();
  }
  const Transform& Refreshed() const {
    if (isStale) Refresh();
    return *this;
  }
  void Invalidate();
  void Refresh() const;
  const Transform* parent() const;
  Rect AnchorSpan() const;
  Vec3 AnchorPoint() const;

  SceneObject& object;
  Placement placement;
  mutable Mat4 matrix{1};
  mutable Rect mRect;
  mutable std::uint32_t mVersion = 0;
  mutable bool isStale = true;  // when set, so it is for every descendant
};

}  // namespace engine
