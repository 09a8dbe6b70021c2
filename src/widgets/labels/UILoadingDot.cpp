#include "widgets/labels/UILoadingDot.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr float kStepTime = 0.25f;

}  // namespace

void UILoadingDot::OnStart() {
  const Ref<Text> txt = object().Get<Text>();
  if (!txt) return;
  const std::string strBase = txt->text();
  const TweenSequence cycle = tween::Sequence(*this);
  for (const char* dots : {".", "..", "...", ""}) {
    cycle.AppendCallback({txt.get(), [txt, text = strBase + dots] { txt->setText(text); }}).AppendInterval(kStepTime);
  }
  cycle.Loops(kForever);
}
