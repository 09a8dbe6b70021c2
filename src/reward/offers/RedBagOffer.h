#pragma once

#include <string_view>

#include "reward/dialogs/RewardDialog.h"

/// A sealed red bag whose seal asks for a video. One that stays up while it asks closes as watched when the video
/// starts; the gain window pays.
class RedBagOffer : public RewardDialog {
 public:
  static void Describe(engine::Fields<RedBagOffer>& fields);

  /// `isAd`: a video was started from it.
  virtual void Close(bool isAd) = 0;
  void AdSucc() { Close(true); }
  void OnBtnClick(engine::SceneObject& trsTarget) override;

 protected:
  /// Pops it in. `caseType` names the seal in its click reports.
  void Offer(std::string_view sound, std::string_view caseType);
  /// Shows the close button after a second.
  void ShowCloseButtonLater();
  /// Every second offer that is turned down brings a card ad.
  static void CountRefusal();

  engine::Ref<engine::SceneObject> goBtnClose;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnSealReleased();
  virtual void AskForVideo() = 0;
  /// An offer that closes as it asks for its video has nothing left to close when the video starts.
  virtual bool ClosesAsWatched() const { return true; }

  engine::Ref<engine::SceneObject> btnOpen;
  engine::Ref<engine::SceneObject> goPSClickCircleBtn;
};
