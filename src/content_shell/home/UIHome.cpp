/*
 * Joins the row of tabs to the panels: a change of tab switches the visible child of panelRoot,
 * then initialises the panel on it. Panels are bound to the screen in OnCreate, and OnStart opens
 * the first tab without waiting for a tab event.
 */
#include "content_shell/home/UIHome.h"

#include "content_shell/home/BaseHomePanel.h"
#include "content_shell/home/UITabGroup.h"
#include "content_shell/host/EpGameManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/URLConfig.h"
#include "widgets/index/UISwitchChild.h"

using namespace engine;

namespace Empty {

void UIHome::Describe(Fields<UIHome>& fields) {
  fields.Add("tabGroup", &UIHome::tabGroup)
      .Add("panelRoot", &UIHome::panelRoot, "one panel for each tab, in their order")
      .Add("title", &UIHome::title)
      .Add("topImage", &UIHome::topImage);
}

void UIHome::OnCreate() {
  tabGroup->onTabChange.Add({this, &UIHome::OnTabChange});
  title->setText(URLConfig::I().gameName);
  for (BaseHomePanel* panel : panelRoot->object().GetAllInChildren<BaseHomePanel>(Among::All)) panel->Bind(*this);
}

void UIHome::OnStart() {
  topImage->setColor(EpGameManager::ChangeColor());
  OnTabChange(0);
}

void UIHome::OnTabChange(int index) {
  panelRoot->setIndex(index);
  const SceneObject* shown = panelRoot->GetActiveChild();
  // A position that shows no child, or a child without a panel, leaves nothing to initialise.
  if (auto* panel = shown ? shown->Get<BaseHomePanel>() : nullptr) panel->Init(index);
}

}  // namespace Empty
