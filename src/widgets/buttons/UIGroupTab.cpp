#include "widgets/buttons/UIGroupTab.h"

#include "engine/ui/controls/Button.h"

using namespace engine;

void UIGroupTab::Describe(Fields<UIGroupTab>& fields) {
  fields.Inherit<UIBaseTab>().Method("SetInteractable", &UIGroupTab::SetInteractable);
}

void UIGroupTab::SetInteractable(bool interactable) {
  for (Button* button : object().GetAllInChildren<Button>(Among::All)) button->setInteractable(interactable);
}
