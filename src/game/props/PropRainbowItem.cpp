/*
 * Takes the live fruits of one randomly chosen kind, bursts them as the light trails call back,
 * and then scores them together. Ending the prop also has the game check for new fruits, after the
 * shared hand-held ending has run.
 */
#include "game/props/PropRainbowItem.h"

#include "game/App.h"
#include "game/effects/EffectCtrl.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/level/GameCtrl.h"
#include "game/level/GameData.h"
#include "game/pools/E_EasyPollType.h"
#include "game/props/LightTrails.h"
#include "game/scene/NodeRecordCtrl.h"

using namespace engine;

namespace {

constexpr float kBurstTime = 0.45f;

void Burst(FruitItem& fruit) {
  App::EffectCtrl().PlayWithColorAndAutoRecycle(App::NodeRecordCtrl().fruitContainer, E_EasyPollType::FruitItemBomb,
                                                fruit.position(), kBurstTime, fruit.curC);
  App::FruitItemCtrl().PutTarget(fruit);
}

}  // namespace

void PropRainbowItem::TriggerEnd() {
  HandHeld::TriggerEnd();
  App::GameCtrl().CheckGenerateFruitItem();
}

Routine PropRainbowItem::HandleProp_rainbow() {
  FruitList group = App::FruitItemCtrl().GetTargetGroupByRandomType();
  // A dead fruit is already somebody else's, and has been scored for.
  std::erase_if(group, [](const FruitRef& fruit) { return fruit->isDie(); });
  const Callback<FruitItem&> burst = Burst;
  co_await SendLightTrails(group, burst);
  // One score for the whole group, counted after the filter: seven fruits of which two are dead
  // score as five. An empty group scores nothing, but the prop still ends.
  if (!group.empty()) App::GameData().ScoreDirty(static_cast<int>(group.size()));
  co_await Seconds(kTrailsLingerTime);
  TriggerEnd();
}
