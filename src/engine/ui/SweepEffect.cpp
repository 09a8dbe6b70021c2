/*
 * Moves an effect's progress on with the frame time while it plays; the subclasses copy that
 * progress and their settings into the Effects with which the graphic is drawn. When it is not
 * playing, the progress stays as it was last set.
 */
#include "engine/ui/SweepEffect.h"

#include <cmath>

namespace engine {

void SweepEffect::Describe(Fields<SweepEffect>& fields) {
  fields.Add("progress", &SweepEffect::mProgress)
      .Add("duration", &SweepEffect::duration)
      .Add("playOnEnable", &SweepEffect::playOnEnable)
      .Add("loop", &SweepEffect::loop)
      .Add("loopDelay", &SweepEffect::loopDelay)
      .Method("Play", &SweepEffect::Play)
      .Method("Stop", &SweepEffect::Stop);
}

void SweepEffect::Play() {
  elapsed = 0;
  mProgress = 0;
  mIsPlaying = true;
}

void SweepEffect::OnEnable() {
  if (playOnEnable) Play();
}

void SweepEffect::OnUpdate() {
  if (!mIsPlaying) return;
  elapsed += Time().delta();
  // With a duration and a delay of 1 each, 2.3 seconds wrap to 0.3, and from 1 to 2 the progress
  // rests at 1. The check keeps fmod from dividing by zero.
  if (loop && duration + loopDelay > 0) elapsed = std::fmod(elapsed, duration + loopDelay);
  // A duration of zero goes straight to 1 without a division.
  mProgress = elapsed < duration ? elapsed / duration : 1;
  mIsPlaying = loop || mProgress < 1;
}

void DissolveEffect::Describe(Fields<DissolveEffect>& fields) {
  fields.Inherit<SweepEffect>().Add("reverse", &DissolveEffect::reverse).Add("edgeColor", &DissolveEffect::edgeColor);
}

void DissolveEffect::Apply(Effects& effects) const {
  effects.dissolve = reverse ? 1 - progress() : progress();
  effects.dissolveColor = edgeColor;
}

void ShineEffect::Describe(Fields<ShineEffect>& fields) {
  fields.Inherit<SweepEffect>()
      .Add("width", &ShineEffect::width)
      .Add("angle", &ShineEffect::angle)
      .Add("brightness", &ShineEffect::brightness);
}

void ShineEffect::Apply(Effects& effects) const {
  effects.shine = progress();
  effects.shineWidth = width;
  effects.shineAngle = angle;
  effects.shineBrightness = brightness;
}

}  // namespace engine
