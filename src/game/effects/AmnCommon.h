#pragma once

#include <map>
#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"
#include "foundation/singletons/Singleton.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

enum class E_CoinType { Coin, Money };

/// Stock animations for objects of the UI: the flight of coin and red-bag tags, a stamp, and delayed entrances.
class AmnCommon final : public DaxUtils::Singleton<AmnCommon> {
  using Vec3 = engine::Vec3;
  using Ease = engine::Ease;
  using Routine = engine::Routine;
  using Target = engine::Ref<engine::SceneObject>;

 public:
  /// Scatters tags over an area of the size `pos_random` round the start, and flies each along a curve of its own to
  /// the end. `actor` hosts the routines; `timeRate` stretches the pause before the flight.
  void FlyTag(int flyNum, Vec3 posW_begin, Vec3 posW_end, engine::SceneObject* trsParent, Vec3 pos_random,
              engine::Behaviour& actor, E_CoinType type, float localScale, float timeRate);
  /// One tag: from `posW_init` to `posW_begin`, then along its curve, then back into its pool.
  Routine ActBezier(Target n_tag, Vec3 posW_init, Vec3 posW_begin, Vec3 pos_aim, E_CoinType type, float timeRate);
  /// Has the red-bag balance read again once red-bag tags have landed.
  Routine DelayDispatchChange(bool isCoin);

  /// Stamps the tag onto its place from above. Gives the seconds that this takes.
  float ActSigned(engine::SceneObject& trsTag);

  // The first record of an object is the one that counts.

  void RecordInitLocalPos(const engine::SceneObject& trs);
  void RecordInitLocalScale(const engine::SceneObject& trs);
  void RecordInitLocalRotation(const engine::SceneObject& trs);
  void RecordInitTransformInformation(const engine::SceneObject& trs);
  /// The present position when none is recorded.
  Vec3 GetInitLocalPos(const engine::SceneObject& trs) const;
  /// Between the recorded positions; zero unless both have one.
  Vec3 GetPosOffset(const engine::SceneObject& trsFrom, const engine::SceneObject& trsTo) const;

  // Each entrance sets its first state at once, waits `dt` seconds and tweens for `t`. The moves and scales hide their
  // object while they wait. Those "ByRecord" end on the recorded state, and log an error when there is none.

  Routine MoveLocal(Target trs, Vec3 posBegin, Vec3 posEnd, float t, Ease ease, float dt);
  Routine MoveLocalOffsetByRecord(Target trs, Vec3 posOffset, float t, Ease ease, float dt,
                                  engine::Callback<> call = {});
  /// Hides the object only when `isActive`.
  Routine ScaleLocal(Target trs, Vec3 scaleBegin, Vec3 scaleEnd, float t, Ease ease, float dt, bool isActive,
                     engine::Callback<> call = {});
  Routine ScaleLocalOffsetByRecord(Target trs, float scaleRate, float t, Ease ease, float dt,
                                   engine::Callback<> call = {});
  Routine MoveScaleLocal(Target trs, Vec3 posBegin, Vec3 posEnd, Vec3 scaleBegin, Vec3 scaleEnd, float t, Ease ease,
                         float dt);
  Routine MoveScaleLocalByRecord(Target trs, Vec3 posOffset, float scaleRate, float t, Ease ease, float dt);
  Routine FadeCanvasGroup(engine::Ref<engine::CanvasGroup> cg, float opacityBegin, float opacityEnd, float t, Ease ease,
                          float dt, engine::Callback<> call = {});
  Routine FadeText(engine::Ref<engine::Text> text, float opacityBegin, float opacityEnd, float t, Ease ease, float dt);
  Routine FadeImage(engine::Ref<engine::Image> img, float opacityBegin, float opacityEnd, float t, Ease ease, float dt);
  /// Hides the image's object while it waits.
  Routine FadeImageWithActive(engine::Ref<engine::Image> img, float opacityBegin, float opacityEnd, float t, Ease ease,
                              float dt);

 private:
  /// By the id of the object.
  using Records = std::map<int, Vec3>;

  static std::optional<Vec3> Recorded(const Records& records, const engine::SceneObject& trs);

  Records mPos;
  Records mScale;
  Records mRotation;
};
