#pragma once

#include "engine/scene/Behaviour.h"

/// The outline of a game's flow: starting, resetting, and hooks that do nothing until a game overrides them.
class GameManager : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<GameManager>& fields);

  /// The one that came up last; null in a scene without one.
  static engine::Ref<GameManager> Instance();
  /// Whether one has ever come up.
  static bool hasInited();

  /// Lets the player touch the screen.
  void StartGame();
  void GoToCollectScene();
  /// After a moment, stops the sound effects and every tween, and loads the running scene again.
  engine::Routine _ResetGame();

  virtual void ResetGame() {}
  virtual void PauseGame() {}
  virtual void ForceGameOver() {}
  virtual void ShowBannerAd() {}
  virtual void HideBanner() {}
  virtual void ShowFullscreenAd(engine::Callback<> /*callback*/) {}
  virtual void OnCheckAppRate() {}

 protected:
  void OnCreate() override;
};
