#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Squashes pressed controls and lets them spring back: `Single<PressSquash>()`.
///
/// The squash is laid over an object's scale late in each frame and lifted as the next begins. So tweens, game code
/// and hit tests only ever meet the true scale, and a press on a button's very edge stays on it.
class PressSquash final : public Object {
 public:
  PressSquash();

  void SetPressed(SceneObject& object, bool isPressed);
  /// Gives the object its true scale at once.
  void Cancel(SceneObject& object);

 private:
  struct Spring {
    void Advance(float seconds);
    bool isAtRest() const;
    void Lay();
    void Lift();

    Ref<SceneObject> object;
    bool isPressed = false;
    float depth = 0;  // 1 is fully squashed; below 0 it overshoots
    float speed = 0;
    bool isLaid = false;
    Vec3 trueScale{1};
    Vec3 shownScale{1};
  };

  Spring* SpringOf(const SceneObject& object);
  void LiftAll();
  void AdvanceAll();

  std::vector<Spring> springs;
};

}  // namespace engine
