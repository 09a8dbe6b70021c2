#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

/// Animates a window in and out, and then deactivates or destroys it. Left at its defaults it does all that by
/// itself, as a banner does.
class UIPopAnimate final : public engine::Behaviour {
 public:
  enum class ANIMATE_STATE {
    // clang-format off
    NONE, FADE, SCALE, SPREAD,
    ROTATE_X, ROTATE_Y, ROTATE_Z,
    MOVE_UP, MOVE_DOWN, MOVE_RIGHT, MOVE_LEFT,
    // clang-format on
  };

  static void Describe(engine::Fields<UIPopAnimate>& fields);

  /// A window that is on its way out comes back and stays; that closing's callback still runs when it is due.
  void PopStart() { OnPlayAnimationIn(); }
  /// A callback stored by an earlier closing stays stored.
  void PopEnd() { OnPlayAnimationOut(); }
  /// The callback runs when the animation has ended, just before the window goes; never if it is set to stay.
  void PopEnd(engine::Callback<> callback);

  /// The backdrop, which fades in to the alpha it has when the window opens; optional.
  engine::Ref<engine::Image> darkImage;
  /// What moves; the window itself, when not set. A slide brings it to its parent's origin.
  engine::Ref<engine::SceneObject> content;

  bool isAutoStartAnimate = true;
  ANIMATE_STATE animatePopIn = ANIMATE_STATE::SCALE;
  engine::Ease easePopIn = engine::Ease::InOutBack;
  float speedPopIn = 0.5f;       ///< seconds
  float alphaSpeedPopIn = 0.5f;  ///< seconds
  float easeValuePopIn = 0.3f;   ///< how far from rest it starts

  bool isAutoEndAnimate = true;
  ANIMATE_STATE animatePopOut = ANIMATE_STATE::SCALE;
  engine::Ease easePopOut = engine::Ease::InOutBack;  ///< not for SCALE, which always eases out-quad
  float speedPopOut = 0.5f;
  float easeValuePopOut = 0.3f;

  float delayStartTime = 0;
  float delayEndTime = 0.5f;
  bool isFadeOutDestroy = true;
  /// Wins over `isFadeOutDestroy`.
  bool isFadeOutDisable = false;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void OnPlayAnimationIn();
  void OnPlayAnimationOut();
  void FadeBackdropIn();
  void FinishClosing(int opening);

  engine::SceneObject& moved() const { return content ? *content : object(); }

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Callback<> callbackAction;
  int openings = 0;  // a closing ends the window only if this has not moved on since
  engine::Tween fadeOut;
  engine::Tween motionOut;
};
