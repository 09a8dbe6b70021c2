/*
 * Takes the scale of both emitters from the game's canvas, and draws each world item's arc height
 * between 1 and 2.5.
 */
#include "game/effects/FlyItem.h"

#include "engine/ui/Canvas.h"
#include "game/App.h"
#include "game/scene/NodeRecordCtrl.h"

namespace {

constexpr float kLowestArc = 1;
constexpr float kHighestArc = 2.5f;

float HudScale() { return App::NodeRecordCtrl().canvasGame->scaleFactor(); }

}  // namespace

float UIFlyItem::CanvasScale() const { return HudScale(); }

float FlyItem::CanvasScale() const { return HudScale(); }

float FlyItem::DrawJumpHeight() const { return engine::Random().Real(kLowestArc, kHighestArc); }
