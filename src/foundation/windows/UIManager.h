#pragma once

#include "foundation/windows/WindowHost.h"

/// The window host of the loading scene and of the game scene.
class UIManager final : public WindowHost {
 public:
  static void Describe(engine::Fields<UIManager>& fields);

  /// The host that came up last; null in a scene without one.
  static engine::Ref<UIManager> Instance();

 private:
  void OnCreate() override;
};
