#include "widgets/buttons/UIToggle.h"

#include "engine/ui/Image.h"

using namespace engine;

void UIToggle::HandleState::Describe(Fields<HandleState>& fields) {
  fields.Add("color", &HandleState::color, "has no effect")
      .Add("sprite", &HandleState::sprite)
      .Add("position", &HandleState::position);
}

void UIToggle::Describe(Fields<UIToggle>& fields) {
  fields.Add("background", &UIToggle::background)
      .Add("mark", &UIToggle::mark)
      .Add("handle", &UIToggle::handleImage)
      .Add("handleStates", &UIToggle::handleStates)
      .Add("onEventToggle", &UIToggle::onEventToggle)
      .Add("index", &UIToggle::_index)
      .Method("setIndex", &UIToggle::setIndex)
      .Method("SaveHandleState", &UIToggle::SaveHandleState);
}

void UIToggle::setIndex(int value) {
  _index = ClampIndex(value, handleStates.size());
  if (handleStates.empty()) return;
  if (handleImage) {
    handleImage->transform().setLocalPosition(handleStates[_index].position);
    handleImage->setSprite(handleStates[_index].sprite);
  }
  if (mark) mark->object().SetActive(_index > 0);
}

void UIToggle::SaveHandleState() {
  if (!handleImage) return;
  handleStates.push_back({.sprite = handleImage->sprite(), .position = handleImage->transform().localPosition()});
}

void UIToggle::OnPointerClick(const PointerEvent&) {
  setIndex(_index + 1 < std::ssize(handleStates) ? _index + 1 : 0);
  onEventToggle.Invoke();
  onToggle(_index);
}
