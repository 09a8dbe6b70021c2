#pragma once

#include "engine/tween/TweenHandle.h"
#include "engine/ui/controls/Button.h"

/// An area that folds out and in at the press of a button. It is laid out at its full size, and comes up folded.
class UIDropList final : public engine::Component {
 public:
  using DisplayChangeEvent = engine::Event<bool>;

  static void Describe(engine::Fields<UIDropList>& fields);

  /// Folds it the other way, unless it is still moving.
  void OnClick();
  /// Changes when a fold has ended.
  bool isShow() const { return mIsShow; }
  bool isMoving() const { return fold.isRunning(); }

  /// With `isShow` as it was before the press.
  DisplayChangeEvent onChangeDisplay;
  /// The folded height.
  float minSize = 128;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  engine::Transform& area() const { return contentArea ? contentArea->transform() : transform(); }
  void SetHeight(float height) { area().setSize({area().size().x, height}); }

  engine::Ref<engine::SceneObject> contentArea;
  engine::Ref<engine::SceneObject> contentLayout;
  engine::Ref<engine::Button> m_Button;
  engine::Vec2 _dropListSize{0};
  engine::Tween fold;
  bool mIsShow = false;
};
