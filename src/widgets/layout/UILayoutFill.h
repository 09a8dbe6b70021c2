#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"

/// Gives a layout its number of children, before other components come up and look for them.
class UILayoutFill final : public engine::Component {
 public:
  static void Describe(engine::Fields<UILayoutFill>& fields);

  /// With too few children it adds copies and leaves the others as they are; otherwise it shows only the first `count`.
  void FillChild(int count);
  /// Numbers the active children from 0.
  void ForEachChild(const std::function<void(int index, engine::SceneObject& child)>& callback) const;

  int maxCount = 8;
  /// Fills when it comes up.
  bool fillAwake = true;

 private:
  void OnCreate() override;

  engine::Ref<engine::SceneObject> mTemplate;
};
