// The HUD buttons of the hand-held props, and the flights that bring props to them.

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "game/App.h"
#include "game/effects/FlyItem.h"
#include "game/level/GameCtrl.h"
#include "game/pools/EasyPoolMgr.h"
#include "game/props/PropCtrl.h"
#include "game/save/DataManager.h"
#include "game/scene/NodeRecordCtrl.h"

using namespace engine;

namespace {

constexpr float kFlightTime = 1;

/// An emitter that shows the picture, and goes back to its pool when its last item has arrived.
FlyEmitter& TakeEmitter(std::string_view pool, SceneObject& parent, const Sprite* picture) {
  const Ref<SceneObject> object = EasyPoolMgr::I()->GetTarget(pool, &parent, parent.transform().position());
  FlyEmitter& emitter = *object->Get<FlyEmitter>();
  emitter.SetPicture(picture);
  emitter.onFinished = {object, [pool, object] { EasyPoolMgr::I()->PutTarget(pool, object); }};
  return emitter;
}

}  // namespace

// Covers the same four kinds as ButtonOf; a new hand-held kind needs a case in both.
const Sprite* PropCtrl::GetSpriteByType(const Atlas& atlas, E_PropType type) {
  switch (type) {
    case E_PropType::Position: return atlas.GetSprite("position");
    case E_PropType::Bomb_Circle: return atlas.GetSprite("bomb");
    case E_PropType::Rainbow: return atlas.GetSprite("rainbow");
    case E_PropType::Knife: return atlas.GetSprite("knife");
    default: return nullptr;
  }
}

Ref<SceneObject> PropCtrl::ButtonOf(E_PropType type) {
  const NodeRecordCtrl& nodes = App::NodeRecordCtrl();
  switch (type) {
    case E_PropType::Position: return nodes.goPropPosition;
    case E_PropType::Bomb_Circle: return nodes.goPropBomb;
    case E_PropType::Rainbow: return nodes.goPropRainbow;
    case E_PropType::Knife: return nodes.goPropKnife;
    default: return nullptr;
  }
}

// Goes from the HUD to the screen and from there through the main camera to the board, with depth
// set to 0. The button is dereferenced unchecked, so the type must be a hand-held one.
Vec3 PropCtrl::ButtonInWorld(E_PropType type) {
  const Vec2 screen = LocalToScreenPoint(*ButtonOf(type));
  return {Vec2{App::NodeRecordCtrl().mainCam->ScreenToWorldPoint({screen, 0})}, 0};
}

// This flight runs in board space under the theme, so its end is the button's point as projected
// onto the board. FlyToButton runs on the HUD and can use the button's position as it is.
void PropCtrl::GeneratePropByBox(E_PropType type, Vec3 posBegin, const Atlas& spriteAtlasProp) {
  FlyEmitter& emitter =
      TakeEmitter(E_EasyPollType::FlyItem, *App::NodeRecordCtrl().themeRoot, GetSpriteByType(spriteAtlasProp, type));
  emitter.onActEnd = {this, [this, type](SceneObject& item) { DeliverPrize(type, item); }};
  emitter.Emit(posBegin, ButtonInWorld(type), 1, kFlightTime, {this, &PropCtrl::BindParticle});
}

void PropCtrl::FlyToButton(E_PropType type, Vec3 posBegin, const Atlas& spriteAtlasProp, int count) {
  FlyEmitter& emitter = TakeEmitter(E_EasyPollType::UIFlyItem, *App::NodeRecordCtrl().effectTopRoot,
                                    GetSpriteByType(spriteAtlasProp, type));
  // The stock grows by one for each arrival, so a count of 3 is added in three steps and not at
  // launch.
  emitter.onActEnd = {this, [type](SceneObject&) { App::DataManager().PropDirty(type, 1); }};
  emitter.Emit(posBegin, ButtonOf(type)->transform().position(), count, kFlightTime);
}

// The glow is a child of the flying item, so it moves along without a tween of its own;
// DeliverPrize takes it off again.
void PropCtrl::BindParticle(SceneObject& goCur, int /*cur*/, int /*max*/) {
  const Ref<SceneObject> glow =
      EasyPoolMgr::I()->GetTarget(E_EasyPollType::Particle_FlyItem, &goCur, goCur.transform().position());
  glow->Get<ParticleSystem>()->Play();
}

// The glow belongs to a different pool from the item's emitter, so it is put back by itself before
// anything else happens to the item.
void PropCtrl::DeliverPrize(E_PropType type, SceneObject& item) {
  if (auto* glow = item.GetInChildren<ParticleSystem>()) {
    EasyPoolMgr::I()->PutTarget(E_EasyPollType::Particle_FlyItem, &glow->object());
  }
  // Added before the click, because the click spends a prop from the stock. If the button is
  // hidden, the addition stands and the player keeps the prize.
  App::DataManager().PropDirty(type, 1);
  // A hidden button cannot host its prop's routine: the prop would be spent, and stay in use for ever.
  SceneObject& button = *ButtonOf(type);
  if (button.activeInHierarchy()) App::GameCtrl().HandleClick_propItem(*button.Get<PropItem>(), button);
}
