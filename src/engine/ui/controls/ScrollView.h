#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Behaviour.h"

namespace engine {

/// Moves its content behind a viewport, which is the content's parent, by drag and by wheel. The content glides on
/// after a fling and springs back when pulled past an end. The viewport wants a RectClip, and a graphic to take
/// presses.
class ScrollView final : public Behaviour, public DragHandler, public ScrollHandler {
 public:
  static void Describe(Fields<ScrollView>& fields);

  SceneObject& content() const { return *mContent; }
  SceneObject& viewport() const { return *content().parent(); }

  /// From 0, with the content's left or bottom end in view, to 1 with its right or top end. Setting it ends a glide.
  Vec2 normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
  void setNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void setHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void setVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

  /// Of the content, in the viewport's units a second.
  Vec2 velocity() const { return mVelocity; }
  bool isDragging() const { return mIsDragging; }
  void StopMovement();

  void OnPrepareDrag(const PointerEvent& /*event*/) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& /*event*/) override { mIsDragging = false; }
  void OnScroll(const PointerEvent& event) override;

  bool horizontal = false;
  bool vertical = true;
  bool elastic = true;
  bool inertia = true;
  /// With the normalised position, late in each frame in which the content has moved.
  Event<Vec2> onValueChanged;

 private:
  void OnDisable() override;
  void OnLateUpdate() override;

  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  float ViewLength(int axis) const;
  /// The anchored positions between which the content fills the viewport.
  Rect Travel() const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float share);
  float Glide(int axis, float position, const Rect& travel, float seconds);

  Ref<SceneObject> mContent;
  float wheelStep = 180;

  Vec2 mVelocity{0};
  Vec2 wheelDistance{0};  // still to go
  Vec2 grip{0};           // from the pointer to where the content would be without its ends
  Vec2 lastPosition{0};
  bool mIsDragging = false;
};

}  // namespace engine
