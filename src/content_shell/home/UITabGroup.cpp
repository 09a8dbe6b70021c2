/*
 * Labels the home screen's tabs with the category names and gives the selected one its look. The
 * cells are named or hidden before the base class's Init runs, and UpdateTabState passes a tab's
 * selection on to its CellTab.
 */
#include "content_shell/home/UITabGroup.h"

#include "content_shell/host/EpGameManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "widgets/index/UISwitchChild.h"

using namespace engine;

namespace Empty {
namespace {

constexpr float kPunch = 0.1f;
constexpr float kPunchTime = 0.5f;

}  // namespace

void CellTab::Describe(Fields<CellTab>& fields) {
  fields.Add("switchChild", &CellTab::switchChild, "0 is the plain look, 1 the selected")
      .Add("text0", &CellTab::text0)
      .Add("text1", &CellTab::text1)
      .Add("bar1", &CellTab::bar1);
}

void CellTab::Init(std::string_view tabName) {
  text0->setText(tabName);
  text1->setText(tabName);
}

void CellTab::SetState(bool state) {
  switchChild->setIndex(state ? 1 : 0);
  if (!state) return;
  SceneObject& label = text1->object();
  // A punch still running is ended and the scale put back first, or a quick second selection would
  // start from a label in mid-swing.
  tween::Kill(label);
  label.transform().setLocalScale(1.0f);
  tween::PunchScale(label, Vec3{kPunch}, kPunchTime);
  bar1->setColor(EpGameManager::ChangeColor());
}

void UITabGroup::Init() {
  const std::vector<std::string> names = EpGameManager::TabNames();
  const std::vector<CellTab*> cells = object().GetAllInChildren<CellTab>(Among::All);
  // Stops before the last cell, which belongs to the scene. With 5 cells and 3 names, cells 0 to 2
  // are named, cell 3 is hidden and cell 4 is left alone. The form i + 1 < size also holds for an
  // empty list, where size - 1 would wrap round.
  for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
    cells[i]->object().SetActive(i < names.size());
    if (i < names.size()) cells[i]->Init(names[i]);
  }
  UIBaseTab::Init();
}

void UITabGroup::SetInteractable(bool interactable) {
  for (Button* button : object().GetAllInChildren<Button>(Among::All)) button->setInteractable(interactable);
}

void UITabGroup::UpdateTabState(SceneObject& obj, bool isSelected) {
  if (auto* cell = obj.Get<CellTab>()) cell->SetState(isSelected);
}

}  // namespace Empty
