#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Empty {

/// What the shell's windows share: a title bar in the theme colour, and the UIPopAnimate on their object.
class ShellWindow : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<ShellWindow>& fields);

  void CloseBtn();

 protected:
  void PopIn();
  void PopIn(std::string_view heading);

 private:
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Image> tap;
};

}  // namespace Empty
