/*
 * Animates an area's height between its folded and full size. The tween carries the object as its
 * id, and the shown state flips only when the tween completes.
 */
#include "widgets/lists/UIDropList.h"

#include "engine/tween/Tween.h"
#include "foundation/sound/AudioManager.h"

using namespace engine;

namespace {

constexpr float kFoldTime = 0.4f;

}  // namespace

void UIDropList::Describe(Fields<UIDropList>& fields) {
  fields.Add("contentArea", &UIDropList::contentArea)
      .Add("contentLayout", &UIDropList::contentLayout)
      .Add("m_Button", &UIDropList::m_Button)
      .Add("onChangeDisplay", &UIDropList::onChangeDisplay)
      .Add("minSize", &UIDropList::minSize)
      .Method("OnClick", &UIDropList::OnClick);
}

void UIDropList::OnCreate() {
  // The full size must be read before the next line folds the area, or the folded height would be
  // taken for it.
  _dropListSize = area().size();
  SetHeight(minSize);
  if (m_Button) m_Button->onClick.Add({this, &UIDropList::OnClick});
}

// The tween's callbacks use this component, so they must not outlive it.
void UIDropList::OnDestroy() { tween::Kill(object()); }

void UIDropList::OnClick() {
  if (isMoving()) return;
  AudioManager::Instance().Play("btn_click");
  const auto show = [this](float height) { SetHeight(height); };
  // With a full height of 600 and `minSize` at 128, the first press runs from 128 to 600 and the
  // next one back.
  fold = tween::Number(*this, area().size().y, mIsShow ? minSize : _dropListSize.y, kFoldTime, show)
             .Id(object())
             .OnComplete({this, [this] { mIsShow = !mIsShow; }});
  onChangeDisplay.Invoke(mIsShow);
}
