/*
 * Picks which of two object lists the scene shows, and passes health notices on to the tip window.
 * OnCreate publishes the instance in a shared slot. The choice is made in OnStart, so a later
 * change of mode does not reach these objects from here.
 */
#include "game/hud/PackageModuleCtrl.h"

#include "foundation/singletons/Singleton.h"
#include "game/health/UITapTapHealthTip.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using RBSDKWrapper::RBManager;

namespace {

void SetAllActive(const std::vector<Ref<SceneObject>>& items, bool active) {
  for (SceneObject* item : items) {
    // A null entry is passed over, and the rest of the list is still switched.
    if (!item) continue;
    item->SetActive(active);
    Log("item.name = " + item->name());
  }
}

}  // namespace

void PackageModuleCtrl::Describe(Fields<PackageModuleCtrl>& fields) {
  fields.Add("goWhite", &PackageModuleCtrl::goWhite)
      .Add("goRB", &PackageModuleCtrl::goRB)
      .Add("uITapTapHealthTip", &PackageModuleCtrl::uITapTapHealthTip);
}

Ref<PackageModuleCtrl> PackageModuleCtrl::I() { return DaxUtils::InstanceSlot<PackageModuleCtrl>(); }

void PackageModuleCtrl::OnCreate() { DaxUtils::InstanceSlot<PackageModuleCtrl>() = this; }

void PackageModuleCtrl::OnStart() {
  uITapTapHealthTip->object().SetActive(false);
  RBManager::I().RefreshIBUState();
  // Read once, so the two lists get opposite values from one answer.
  const bool isWhite = RBManager::I().IsWhite();
  SetAllActive(goWhite, isWhite);
  SetAllActive(goRB, !isWhite);
}

void PackageModuleCtrl::OpenTapTapHealthTip(E_HealthTipType tipType) { uITapTapHealthTip->Open(tipType); }
