/*
 * Makes the window host reachable through a shared slot, and describes its template list as
 * mTemplateList.
 */
#include "foundation/windows/UIManager.h"

#include "foundation/singletons/Singleton.h"

using namespace engine;

void UIManager::Describe(Fields<UIManager>& fields) {
  fields.Inherit<WindowHost>().Add("mTemplateList", &UIManager::templatePaths, "paths of templates");
}

Ref<UIManager> UIManager::Instance() { return DaxUtils::InstanceSlot<UIManager>(); }

void UIManager::OnCreate() {
  // Published before the base set-up, so that code run while children are switched there can
  // already find the host.
  DaxUtils::InstanceSlot<UIManager>() = this;
  WindowHost::OnCreate();
}
