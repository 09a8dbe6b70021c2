#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

namespace DaxNative::RedPacket {

/// What the module's windows share. A closed one is kept, so that it still hears of a video that it asked for.
class RedpacketWindow : public engine::Behaviour {
 protected:
  /// Comes to the front and springs in.
  void PopIn();
  void PopOut(engine::Callback<> onGone = {});

  static void Report(const std::string& key);
  /// Tells the game's bus.
  static void Raise(std::string_view event);
  /// Writes the label at a path below `parent`.
  static void Write(engine::SceneObject& parent, std::string_view path, std::string text);
};

}  // namespace DaxNative::RedPacket
