#pragma once

#include <string_view>

#include "widgets/buttons/UIBaseTab.h"

class UISwitchChild;

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Empty {

/// One tab of the home screen, with a plain look and a selected one.
class CellTab final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<CellTab>& fields);

  void Init(std::string_view tabName);
  void SetState(bool state);

 private:
  engine::Ref<UISwitchChild> switchChild;
  engine::Ref<engine::Text> text0;
  engine::Ref<engine::Text> text1;
  engine::Ref<engine::Image> bar1;
};

/// The home screen's tabs: one for each category there is, and a last one that is the scene's own.
class UITabGroup final : public UIBaseTab {
 public:
  void Init() override;
  void SetInteractable(bool interactable);

 private:
  void OnStart() override { Init(); }
  void UpdateTabState(engine::SceneObject& obj, bool isSelected) override;
};

}  // namespace Empty
