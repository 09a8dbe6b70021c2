#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/App.h"
#include "game/barriers/BarrierItemCtrl.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/level/GameCtrl.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/themes/Theme.h"
#include "game/themes/ThemeCtrl.h"

using namespace engine;

namespace {

/// A row gives way once more than this many fruits lie that far below it.
constexpr int kMostFruitsPastRow = 5;
constexpr float kDepthPastRow = 1.5f;
constexpr float kDescentSpeed = 10;

int CountLiveFruitsBelow(float y) {
  int count = 0;
  for (const auto& [typeId, fruits] : App::FruitItemCtrl().GetAllFruitLife()) {
    for (const FruitItem* fruit : fruits) count += fruit->position().y < y;
  }
  return count;
}

/// A blast may breach a lower row before the fruits have reached it. That one must wait for its turn, not be forgotten.
BarrierGroup* HighestBreachedRow() {
  BarrierGroup* highest = nullptr;
  for (BarrierGroup* row : App::BarrierItemCtrl().barrierGroups) {
    if (!row->isBreached || row->isDie) continue;
    if (!highest || row->transform().position().y > highest->transform().position().y) highest = row;
  }
  return highest;
}

/// The stall and its cups travel with the camera.
void DescendPast(const BarrierGroup& row) {
  const NodeRecordCtrl& scene = App::NodeRecordCtrl();
  const float bottom = scene.theme->posMin->transform().localPosition().y;
  const float y = row.isLastPoint ? bottom + scene.mainCam->orthographicSize - ThemeCtrl::kShelfHeight
                                  : row.trsNextPoint->transform().position().y;
  const float seconds = (scene.mainCam->transform().position().y - y) / kDescentSpeed;
  if (seconds <= 0) return;  // a lower row gave way first
  for (SceneObject* traveller : {&scene.mainCam->object(), scene.cupRoot.get(), scene.themeBgRoot.get()}) {
    tween::Kill(*traveller);
    tween::MoveY(*traveller, y, seconds).Ease(Ease::InOutSine);
  }
}

}  // namespace

void GameCtrl::CheckBarrierGroupOver(SceneObject& barrier) {
  BarrierGroup* row = barrier.parent()->Get<BarrierGroup>();
  if (!row) return;
  row->isBreached = true;
  barrierGroupCur = HighestBreachedRow();
}

void GameCtrl::CheckBarrierGroupBrokenInterval() {
  BarrierGroup* row = barrierGroupCur;
  if (!row || CountLiveFruitsBelow(row->transform().position().y - kDepthPastRow) <= kMostFruitsPastRow) return;
  row->isDie = true;
  for (BarrierFragileBase* barrier : row->object().GetAllInChildren<BarrierFragileBase>()) barrier->HandleDie();
  if (row->trsNextPoint) DescendPast(*row);
  barrierGroupCur = HighestBreachedRow();
}
