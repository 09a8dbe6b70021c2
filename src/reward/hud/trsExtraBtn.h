#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

/// The lottery button: the extra-withdraw chances held, or the games still to play for the next one.
class trsExtraBtn final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<trsExtraBtn>& fields);

  void Refresh();
  /// Lets its animation creep on to this share of the clip.
  void setProgress(float progress);
  void OnBtnClick(engine::SceneObject& trsTarget);

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  engine::Ref<engine::Animator> mAor;
  engine::Ref<engine::Text> txtGainTimes;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::SceneObject> goExtraGainRoot;
  engine::Ref<engine::SceneObject> goLight;
  int mGainTimes = 0;
  float mCheckInterval = 1;
  bool isDirty = false;
  float mProgress = 0;
};
