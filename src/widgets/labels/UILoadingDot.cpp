/*
 * Loops a sequence of four callbacks, each followed by a quarter-second pause, so a full cycle
 * takes one second.
 */
#include "widgets/labels/UILoadingDot.h"

#include "engine/tween/Tween.h"

using namespace engine;

namespace {

constexpr float kStepTime = 0.25f;

}  // namespace

void UILoadingDot::OnStart() {
  txt = object().Get<Text>();
  if (!txt) return;
  strBase = txt->text();
  const TweenSequence cycle = tween::Sequence(*this);
  for (const int dots : {1, 2, 3, 0}) {
    cycle.AppendCallback({this, [this, dots] { ShowDots(dots); }}).AppendInterval(kStepTime);
  }
  cycle.Loops(kForever);
}

// Starts from the saved text each time, so dots don't pile up.
void UILoadingDot::ShowDots(int count) {
  if (txt) txt->setText(dotted.assign(strBase).append(count, '.'));
}
