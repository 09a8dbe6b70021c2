/*
 * Puts each message on a toast from the pool, and drops it when there is no pool manager or layer.
 */
#include "game/tips/TipManager.h"

#include "game/pools/EasyPoolMgr.h"
#include "game/tips/MsgTip.h"

void TipManager::ShowMsg(std::string_view msg) {
  if (!EasyPoolMgr::I() || !trsRoot) return;
  const engine::Ref<engine::SceneObject> toast = EasyPoolMgr::I()->GetTarget(E_EasyPollType::UIMsgTip);
  toast->SetParent(trsRoot);
  toast->Get<MsgTip>()->Msg(msg);
}
