/*
 * Gives props their default course of use: a callback, then the effects of the subclass, and at
 * the end a return to PropCtrl.
 */
#include "game/props/PropItem.h"

#include "engine/render/Camera.h"
#include "game/App.h"
#include "game/level/GameCtrl.h"
#include "game/props/PropCtrl.h"
#include "game/scene/NodeRecordCtrl.h"

using namespace engine;

void PropItem::Describe(Fields<PropItem>& fields) {
  fields.Add("propType", &PropItem::propType).Add("radius", &PropItem::radius);
}

void PropItem::TriggerBegin(Callback<> callBack) {
  // Runs first, because the effects may finish the use and recycle the prop before they return.
  callBack();
  TriggerBegin_Effects();
}

void PropItem::TriggerEnd() { App::PropCtrl().RecycleProp(*this); }

void PropItem::PlayBurst(std::string_view pool, Vec3 position) {
  App::GameCtrl().PlayParticleByBhv(pool, App::NodeRecordCtrl().fruitContainer, position);
}

// The camera's own depth is dropped, so that the point lies in the plane of the board.
Vec3 PropItem::MiddleOfView() { return {Vec2{App::NodeRecordCtrl().mainCam->transform().position()}, 0}; }
