/*
 * Starts the game's services in a fixed order, then applies the daily reset and the saved level.
 * The accessors forward to each class's own instance function and hold no state. They share their
 * names with the classes, so inside this namespace a bare name means the function, and the class
 * needs a leading "::".
 */
#include "game/App.h"

#include "foundation/sound/AudioManager.h"
#include "foundation/tables/ConfigManager.h"
#include "foundation/windows/UIManager.h"
#include "game/CoroutineCtrl.h"
#include "game/barriers/BarrierItemCtrl.h"
#include "game/effects/AmnCommon.h"
#include "game/effects/EffectCtrl.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/level/GameCtrl.h"
#include "game/level/GameData.h"
#include "game/pools/EasyPoolMgr.h"
#include "game/props/PropCtrl.h"
#include "game/save/DataManager.h"
#include "game/save/TimeRecord.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/themes/ThemeCtrl.h"
#include "game/tips/TipManager.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/economy/FRBManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/hub/RBManager.h"

using namespace RBSDKWrapper;

namespace App {

void Init() {
  // These are calls to the accessors of this namespace, not constructions of new objects. The save
  // comes first, and its level is read at the end of this function.
  DataManager().Init();
  ConfigManager().Init();
  TimeRecord().Init();
  RBManagerInit();
  // Asks the day record, so it has to follow that record's Init. The first start of a day resets
  // the props and sets the count of rewards gained to 0; later starts that day leave both as they
  // are.
  if (TimeRecord().isFirstLoginToday()) {
    GameData().ResetPropData();
    FRBDataManager::I().setRbGainNums(0);
  }
  GameData().setLv(DataManager().Lv());
}

// Init calls this during start-up and it is called again later, so each of the three Inits must
// bear being repeated.
void RBManagerInit() {
  RBManager::I().Init();
  FRBManager::I().Init();
  FRBManagerServer::I().Init();
}

::AmnCommon& AmnCommon() { return ::AmnCommon::Instance(); }
::AudioManager& AudioManager() { return ::AudioManager::Instance(); }
::BarrierItemCtrl& BarrierItemCtrl() { return ::BarrierItemCtrl::I(); }
::ConfigManager& ConfigManager() { return ::ConfigManager::Instance(); }
::CoroutineCtrl& CoroutineCtrl() { return ::CoroutineCtrl::I(); }
::DataManager& DataManager() { return ::DataManager::Instance(); }
::EffectCtrl& EffectCtrl() { return ::EffectCtrl::I(); }
::FruitItemCtrl& FruitItemCtrl() { return ::FruitItemCtrl::I(); }
::GameCtrl& GameCtrl() { return ::GameCtrl::I(); }
::GameData& GameData() { return ::GameData::I(); }
::NodeRecordCtrl& NodeRecordCtrl() { return ::NodeRecordCtrl::I(); }
::PropCtrl& PropCtrl() { return ::PropCtrl::I(); }
::ThemeCtrl& ThemeCtrl() { return ::ThemeCtrl::I(); }
::TimeRecord& TimeRecord() { return ::TimeRecord::I(); }
::TipManager& TipManager() { return ::TipManager::Instance(); }

::EasyPoolMgr* EasyPoolMgr() { return ::EasyPoolMgr::I(); }
::UIManager* UIManager() { return ::UIManager::Instance(); }

}  // namespace App
