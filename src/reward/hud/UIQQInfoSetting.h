#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class Text;
}

/// The support line, shown to a player who has withdrawn a yuan or more.
class UIQQInfoSetting final : public engine::Component {
 public:
  static void Describe(engine::Fields<UIQQInfoSetting>& fields);

  void ShowQQ();

 private:
  void OnEnable() override { ShowQQ(); }

  engine::Ref<engine::Text> txtQQ;
  engine::Ref<engine::SceneObject> goRoot;
};
