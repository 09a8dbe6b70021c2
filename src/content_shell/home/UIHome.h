#pragma once

#include "engine/scene/Behaviour.h"

class UISwitchChild;

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Empty {

class UITabGroup;

/// The shell's home screen: a header, a row of tabs, and the panel of the chosen tab.
class UIHome final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIHome>& fields);

  void OnTabChange(int index);

 private:
  void OnCreate() override;
  void OnStart() override;

  engine::Ref<UITabGroup> tabGroup;
  engine::Ref<UISwitchChild> panelRoot;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Image> topImage;
};

}  // namespace Empty
