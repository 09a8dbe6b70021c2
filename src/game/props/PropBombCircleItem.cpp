/*
 * Throws the hand-held bomb and times its blast. Trigger_InGame picks a point on the board, and
 * ActionBomb flies a pooled bomb to the matching point of the HUD. A second sequence, on this
 * prop, waits for the seconds that ActionBomb returned, shows the flash and calls the inherited
 * TriggerIn. Its TriggerEnd then switches the button's effects off.
 */
#include "game/props/PropBombCircleItem.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "foundation/sound/AudioManager.h"
#include "game/App.h"
#include "game/E_AudioType.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/pools/EasyPoolMgr.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/stall/BhvColorAllInOne.h"

using namespace engine;

namespace {

constexpr float kThrowSpeed = 1500;
constexpr float kOffScreen = 150;
constexpr float kScaleWhenThrown = 3;
constexpr float kFuseTime = 0.15f;  // from the landing to the blast
constexpr float kFlashLead = 0.1f;  // the flash is up before the fruits burst
constexpr Vec2 kShakeStrength{0.2f};
constexpr float kShakeTime = 0.5f;

/// A live fruit, but nothing above the middle of the view, where the stall begins.
Vec3 DrawAim(Vec3 middle) {
  const FruitItem* fruit = App::FruitItemCtrl().GetRandomFruitItemLife();
  if (!fruit) return middle;
  return {fruit->position().x, std::min(fruit->position().y, middle.y), 0};
}

}  // namespace

void PropBombCircleItem::Describe(Fields<PropBombCircleItem>& fields) {
  fields.Inherit<HandHeld>().Add("goPropBombImg", &PropBombCircleItem::goPropBombImg);
}

void PropBombCircleItem::Trigger_InGame() {
  const NodeRecordCtrl& nodes = App::NodeRecordCtrl();
  const Vec3 aim = DrawAim(MiddleOfView());
  const Ref<SceneObject> bomb = EasyPoolMgr::I()->GetTarget(E_EasyPollType::PropItemBombCircle);
  bomb->SetParent(nodes.uiCupRoot);
  // The bomb flies in HUD space while the blast uses board space, so the aim is carried over by
  // way of the screen.
  const Vec3 aimOnHud = nodes.canvasGame->ScreenToWorldPoint(nodes.mainCam->WorldToScreenPoint(aim));
  // A path of 3000 pixels takes 2 seconds, so ActionBomb gives 2.15: the flash comes at 2.05 and
  // the blast at 2.15. kFuseTime must stay above kFlashLead, or a very short flight would make the
  // first interval negative.
  tween::Sequence(*this)
      .AppendInterval(ActionBomb(*bomb, aimOnHud, kThrowSpeed) - kFlashLead)
      .AppendCallback({this, [aim] { ShowImpact(aim); }})
      .AppendInterval(kFlashLead)
      .OnComplete({this, [this, aim] { TriggerIn(aim, kChainDelay); }});
}

void PropBombCircleItem::Trigger_ButtonState(bool isEnable) {
  HandHeld::Trigger_ButtonState(isEnable);
  const Ref<BhvColorAllInOne> blinker = goPropBombImg->Get<BhvColorAllInOne>();
  blinker->isEnable = isEnable;
  if (!isEnable) blinker->Reset();
}

float PropBombCircleItem::ActionBomb(SceneObject& trsBomb, Vec3 posAim, float speed) {
  // On a screen 1080 wide the throw starts at x -150 or 1230, level with the top edge.
  const Vec3 start{Random().Real() > 0 ? -kOffScreen : Screen().size().x + kOffScreen, Screen().size().y, 0};
  trsBomb.transform().setPosition(start);
  trsBomb.transform().setLocalScale(kScaleWhenThrown);
  const float seconds = glm::distance(start, posAim) / speed;
  // The image is pooled on landing, kFuseTime before the blast, so the blast must not depend on
  // it.
  tween::Sequence(trsBomb)
      .Append(tween::Move(trsBomb, posAim, seconds).Ease(Ease::OutSine))
      .Join(tween::Scale(trsBomb, 1, seconds).Ease(Ease::OutSine))
      .OnComplete(
          {&trsBomb, [&trsBomb] { EasyPoolMgr::I()->PutTarget(E_EasyPollType::PropItemBombCircle, &trsBomb); }});
  return seconds + kFuseTime;
}

void PropBombCircleItem::ShowImpact(Vec3 aim) {
  PlayBurst(E_EasyPollType::Particle_BombCircle, aim);
  App::AudioManager().Play(E_AudioType::PropBombCircleBomb);
  tween::Shake(*App::NodeRecordCtrl().themeRoot, kShakeStrength, kShakeTime).Ease(Ease::InOutQuad);
}
