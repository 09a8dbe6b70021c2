#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "widgets/index/IUIIndex.h"

/// Puts an object at one local position of its list.
class UIPositionIndex final : public engine::Component, public IUIIndex {
 public:
  static void Describe(engine::Fields<UIPositionIndex>& fields);

  int index() const override { return _index; }
  /// Before the object has come up, the index is only stored.
  void setIndex(int value) override;

  std::vector<engine::Vec3> postions;
  /// Its own object, when not set.
  engine::Ref<engine::SceneObject> targetTransform;

 private:
  void OnCreate() override { afterAwake = true; }

  bool afterAwake = false;
  int _index = 0;
};

/// Gives its object one pivot of its list.
class UIPivotIndex final : public engine::Component, public IUIIndex {
 public:
  static void Describe(engine::Fields<UIPivotIndex>& fields);

  int index() const override { return _index; }
  void setIndex(int value) override;
  /// The entry nearest to the index; the present pivot for an empty list.
  engine::Vec2 GetPivot(int index) const;

  std::vector<engine::Vec2> pivots;

 private:
  int _index = 0;
};
