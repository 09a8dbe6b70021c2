/*
 * Drives a canvas group's alpha through fade-in, hold and fade-out. Each update gives its frame to
 * the first phase that isn't over; when none is left, the alpha goes to 0 and onFadeOut fires.
 */
#include "widgets/animation/UIGroupFade.h"

#include "engine/ui/CanvasGroup.h"

using namespace engine;

namespace {

/// Spends the frame on a phase, unless that is over.
bool Spend(float& elapsed, float length) {
  // A phase ends only once its time has gone past the length. The last frame may overshoot, which
  // smoothstep clamps to 1.
  if (length == 0 || elapsed > length) return false;
  elapsed += Time().delta();
  return true;
}

}  // namespace

void UIGroupFade::Describe(Fields<UIGroupFade>& fields) {
  fields.Add("fadeIn", &UIGroupFade::fadeIn)
      .Add("fadeWait", &UIGroupFade::fadeWait)
      .Add("fadeOut", &UIGroupFade::fadeOut)
      .Add("autoStart", &UIGroupFade::autoStart)
      .Add("onFadeOut", &UIGroupFade::onFadeOut)
      .Method("StartFade", static_cast<void (UIGroupFade::*)()>(&UIGroupFade::StartFade))
      .Method("Restart", &UIGroupFade::Restart)
      .Method("FadeOut", &UIGroupFade::FadeOut);
}

void UIGroupFade::StartFade(float inTime, float waitTime, float outTime, bool start) {
  fadeIn = inTime;
  fadeWait = waitTime;
  fadeOut = outTime;
  _fadeIn = _fadeWait = _fadeOut = 0;
  SetAlpha(fadeIn == 0 ? 1 : 0);
  mIsFading = start;
}

void UIGroupFade::Restart() {
  // _fadeIn is left alone, so a fade-in that is over stays over.
  _fadeWait = _fadeOut = 0;
  mIsFading = true;
}

void UIGroupFade::FadeOut() {
  Restart();
  _fadeWait = fadeWait;
}

void UIGroupFade::OnUpdate() {
  if (!mIsFading) return;
  if (Spend(_fadeIn, fadeIn)) return SetAlpha(glm::smoothstep(0.0f, fadeIn, _fadeIn));
  if (Spend(_fadeWait, fadeWait)) return SetAlpha(1);
  if (Spend(_fadeOut, fadeOut)) return SetAlpha(1 - glm::smoothstep(0.0f, fadeOut, _fadeOut));
  // Cleared before the event, so a listener can start the fade again from inside onFadeOut.
  mIsFading = false;
  SetAlpha(0);
  onFadeOut.Invoke();
}

void UIGroupFade::SetAlpha(float alpha) { object().GetOrAdd<CanvasGroup>().setAlpha(alpha); }
