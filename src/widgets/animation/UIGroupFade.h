#pragma once

#include "engine/scene/Behaviour.h"

/// Fades the canvas group on its object in, holds it, and fades it out. A phase of no length is left out.
class UIGroupFade final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIGroupFade>& fields);

  /// Goes back to the beginning with these lengths, and with `start` sets off.
  void StartFade(float inTime, float waitTime, float outTime, bool start);
  /// Goes on from where it stands.
  void StartFade() { mIsFading = true; }
  /// Holds and fades out again, without another fade-in.
  void Restart();
  /// Cuts the hold short.
  void FadeOut();
  bool isFading() const { return mIsFading; }

  /// Seconds.
  float fadeIn = 0;
  float fadeWait = 2;
  float fadeOut = 0.5f;
  bool autoStart = false;
  engine::Event<> onFadeOut;

 private:
  void OnCreate() override { StartFade(fadeIn, fadeWait, fadeOut, autoStart); }
  void OnUpdate() override;
  void SetAlpha(float alpha);

  // How much of each phase has passed.
  float _fadeIn = 0;
  float _fadeWait = 0;
  float _fadeOut = 0;
  bool mIsFading = false;
};
