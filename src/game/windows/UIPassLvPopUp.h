#pragma once

#include "reward/dialogs/RewardDialog.h"

namespace engine {
class Text;
}

/// Shows a passed level's stars one by one, and offers the next level or the map.
class UIPassLvPopUp final : public RewardDialog {
 public:
  static void Describe(engine::Fields<UIPassLvPopUp>& fields);

  /// Each opening awards experience and counts towards the day's red bags.
  void Open();
  void OnBtnClick(engine::SceneObject& trsTarget) override;
  /// Once it is gone, the map opens or the next level starts.
  void Close(bool isBackHome);
  /// Counts the label up to the level's score.
  engine::Routine ScoreShow();

 private:
  void Init();
  engine::Routine StarShow();
  engine::Routine ButtonShow();

  engine::Ref<engine::SceneObject> trsStarShowRoot;  // a star, its burst, the next star…
  engine::Ref<engine::SceneObject> trsRippleRoot;
  engine::Ref<engine::SceneObject> trsFireworkRoot;
  engine::Ref<engine::SceneObject> goBtnNext;
  engine::Ref<engine::SceneObject> goBtnHome;
  engine::Ref<engine::Text> txtScore;
  int scoreShowNum = 1;
};
