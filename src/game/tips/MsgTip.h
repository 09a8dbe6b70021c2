#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

/// A toast: a line of text that rises from the middle of its parent and fades. Its object has a canvas group.
class MsgTip final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<MsgTip>& fields);

  /// Ignored while this toast still shows another message.
  void Msg(std::string_view msg);

 private:
  engine::Ref<engine::Text> txtInfo;
  bool isShow = false;
};

/// A small text that rises from where it is and fades. Its object has a canvas group.
class UITipsFly final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UITipsFly>& fields);

  /// It ends in the pool of that name.
  void Fly(std::string_view poolType);

 private:
  engine::Vec3 posOffset{0};
};
