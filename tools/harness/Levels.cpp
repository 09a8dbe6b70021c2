#include "harness/Levels.h"

#include "engine/core/Error.h"
#include "engine/render/Camera.h"
#include "foundation/events/GlobalEvent.h"
#include "game/App.h"
#include "game/level/GameData.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/themes/ThemeCtrl.h"

using namespace engine;

namespace harness {
namespace {

/// Above the camera's centre by more than this, a piece is behind the counter.
constexpr float kCounterEdge = 0.7f;

}  // namespace

void StartLevel(int level) {
  if (!App::NodeRecordCtrl().trsUIGame) throw Error("the game scene is not running");
  App::GameData().setLv(level);
  DaxEvents::GlobalEvent::Dispatcher(DaxEvents::GlobalEvents::Game_Start);
}

bool IsInReach(Vec2 place) {
  const Camera& camera = *App::NodeRecordCtrl().mainCam;
  const float height = place.y - camera.transform().position().y;
  return height < kCounterEdge && height > ThemeCtrl::kShelfHeight - camera.orthographicSize;
}

}  // namespace harness
