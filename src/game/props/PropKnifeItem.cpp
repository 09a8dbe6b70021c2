#include "game/props/PropKnifeItem.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/App.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/level/GameCtrl.h"
#include "game/pools/EasyPoolMgr.h"
#include "game/scene/NodeRecordCtrl.h"

using namespace engine;

namespace {

constexpr float kSweepSpeed = 9.6f;
constexpr float kLingerTime = 0.1f;
constexpr float kRunUp = 1;   // beyond the left edge of the view
constexpr float kRunOut = 2;  // beyond the right one
/// How far in from its edge each bend lies, as a share of the view's width.
constexpr float kNearestBend = 0.2f;
constexpr float kFarthestBend = 0.45f;

/// Four points from left to right, at random heights between the lowest fruit and the middle of the view.
std::vector<Vec3> DrawSweep() {
  const Vec3 camera = App::NodeRecordCtrl().mainCam->transform().position();
  const float width = Screen().size().x / kPixelsPerUnit;
  const float left = camera.x - width / 2;
  const float right = camera.x + width / 2;
  const FruitItem* lowest = App::FruitItemCtrl().GetYMinFruitItem();
  const float bottom = lowest ? lowest->position().y : camera.y;

  const auto bend = [width] { return width * Random().Real(kNearestBend, kFarthestBend); };
  std::vector<Vec3> points;
  for (const float x : {left - kRunUp, left + bend(), right - bend(), right + kRunOut}) {
    points.emplace_back(x, Random().Real(bottom, camera.y), 0);
  }
  return points;
}

}  // namespace

void PropKnifeItem::Trigger_InGame() {
  const Ref<SceneObject> blade = EasyPoolMgr::I()->GetTarget(E_EasyPollType::PropKnifeActItem);
  blade->SetParent(App::NodeRecordCtrl().fruitContainer);
  blade->Get<PropKnifeAct>()->Act({this, &PropKnifeItem::TriggerEnd});
}

void PropKnifeAct::Act(Callback<> inCallback) {
  mCallback = std::move(inCallback);
  const std::vector<Vec3> points = DrawSweep();
  transform().setPosition(points.front());
  tween::Sequence(object())
      .Append(tween::Path(object(), points, GameCtrl::CalculateTotalLength(points) / kSweepSpeed))
      .AppendInterval(kLingerTime)
      .OnComplete({this, &PropKnifeAct::EndSweep});
}

void PropKnifeAct::OnTriggerEnter(Collider& other) {
  FruitItem* fruit = other.object().Get<FruitItem>();
  if (!fruit || fruit->isDie()) return;
  StartRoutine(App::GameCtrl().PutGroupInOrder({*fruit}, 1));
}

void PropKnifeAct::EndSweep() {
  EasyPoolMgr::I()->PutTarget(E_EasyPollType::PropKnifeActItem, &object());
  Report();
}
