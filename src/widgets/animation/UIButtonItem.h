#pragma once

#include "engine/tween/Tween.h"
#include "widgets/animation/FeedbackTween.h"

/// The feedback of a button or a prop, known to the tweens by its target. It plays to its end even when the object is
/// hidden meanwhile.
class UIButtonItem final : public FeedbackTween {
 public:
  static void Describe(engine::Fields<UIButtonItem>& fields);

  /// What is animated; its own object, when not set.
  engine::Ref<engine::SceneObject> trsTarget;

 private:
  engine::SceneObject& animated() const override { return trsTarget ? *trsTarget : object(); }
  float punchSize() const override { return 0.3f; }
  const engine::Object& tweenId() const override { return animated(); }
  /// Ends every tween whose id or target is the object, but the feedback, which may be moving the object itself.
  void OnDisable() override { engine::tween::KillAllOf(object(), feedback()); }
};
