#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

/// Marks a pop-up. Its operations can be bound in a template and have no effect.
class UIPopUpAmnBase : public engine::Component {
 public:
  static void Describe(engine::Fields<UIPopUpAmnBase>& fields);

  void OpenAfter() {}
  void CloseAfter() {}
};

/// Holds the settings of a pop-up's slide, and moves nothing: UIPopAnimate does that.
class UIPopUpMove final : public UIPopUpAmnBase {
 public:
  enum class E_Dir { Up, Left, Down, Right };

  static void Describe(engine::Fields<UIPopUpMove>& fields);

  void Open() {}
  void Close() {}

  bool fromBorder = true;
  E_Dir mDir = E_Dir::Up;
  engine::Vec2 posOffset{0, 1};
  engine::Ease easing = engine::Ease::InOutSine;
  float lifeTime = 1;
};
