#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

/// A toast: it stands a moment, rises, fades and is destroyed.
class UIRBMsgTip final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIRBMsgTip>& fields);

  void Msg(std::string_view msg);

 private:
  void LayOut(std::string_view msg);

  engine::Ref<engine::Text> txtInfo;
  /// How much larger than its text the toast is.
  engine::Vec2 margin{0};
};
