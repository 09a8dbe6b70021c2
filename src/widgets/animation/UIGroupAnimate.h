#pragma once

#include <map>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/tween/TweenHandle.h"

/// Brings the children of its object in one after another, and sends them out in reverse order. Each comes to rest as
/// it was when it was first seen.
class UIGroupAnimate final : public engine::Behaviour {
 public:
  enum class AnimateType {
    Fade,                  ///< its image, or else its text
    MoveCenterHorizontal,  ///< in from its own side, and out there again
    MoveCenterVertical,    ///< in from the middle, and out away from it
    Scale,
    MoveBottomToTop,  ///< rises as it fades in
  };

  /// How one way, in or out, is played. Times are seconds.
  struct Motion {
    AnimateType type;
    engine::Ease ease;
    float strength;
    float duration;
    float delay;
    float delayPerChild;
  };

  struct CacheState {
    engine::Vec3 localPosition{0};
    engine::Vec3 localAngles{0};
    engine::Vec3 localScale{0};
    float alpha = 0;
  };

  static void Describe(engine::Fields<UIGroupAnimate>& fields);

  void PopStart();
  /// Deactivates nothing.
  void PopEnd();
  /// Each of these takes over from whichever is still playing.
  void AnimateEnter(engine::SceneObject& group, const Motion& motion);
  void AnimateExit(engine::SceneObject& group, const Motion& motion);

  void CacheAllChildrenInfo();
  /// Notes a child's rest state, unless it has one.
  void SaveCacheData(const engine::SceneObject& child);
  /// All zeros for a child that was never noted.
  CacheState GetCacheData(const engine::SceneObject& child) const;

  AnimateType animateType = AnimateType::Fade;
  bool isAutoStartAnimate = true;
  /// Each child's time, ease and strength, on the way in and on the way out.
  float speedPopIn = 0.5f;
  engine::Ease easePopIn = engine::Ease::OutSine;
  float easeValuePopIn = 1;
  float speedPopOut = 0.5f;
  engine::Ease easePopOut = engine::Ease::OutSine;
  float easeValuePopOut = 1;
  float offsetDelayTime = 0.1f;
  float delayTime = 0;

 private:
  using Tweens = std::vector<engine::Tween>;

  void OnStart() override;

  /// These two give no tweens for a child that has nothing to animate.
  Tweens Enter(engine::SceneObject& child, const Motion& motion) const;
  static Tweens Exit(engine::SceneObject& child, const Motion& motion);
  void Play(const Tweens& tweens, const Motion& motion, int turn);
  void StopPlaying();

  std::map<int, CacheState> _cacheDic;  // by the child's id
  Tweens playing;
};
