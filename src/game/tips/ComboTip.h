#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Atlas;
}

/// Praises a large cleared group with a picture and a sound, and pays it into the open-red-bag progress.
class ComboTip final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<ComboTip>& fields);

  /// `comboIndex` is the size of the group; nothing happens below 7.
  void Show(int comboIndex);
  void RefreshFrame();
  void Hide() { object().SetActive(false); }

 private:
  engine::Ref<engine::SceneObject> trsTip;
  const engine::Atlas* atlas = nullptr;
  std::string atlasNameTemplate = "*";
  int maxNum = 2;  // pictures and sounds; the last four are used
  int mIndex = 0;
};
