/*
 * Moves the block to one of two fixed heights and keeps its x; the lower one needs the hub to be
 * open and out of white mode.
 */
#include "game/hud/ScoreBlock.h"

#include "engine/scene/SceneObject.h"
#include "reward/hub/RBManager.h"

namespace {

// From the top of the screen.
constexpr float kBelowBalance = -240;
constexpr float kWithoutBalance = -158;

}  // namespace

void PlaceScoreBlock(engine::SceneObject& block) {
  const auto& hub = RBSDKWrapper::RBManager::I();
  const bool showsBalance = hub.isOpen && !hub.IsWhite();
  engine::Transform& place = block.transform();
  place.setAnchoredPosition({place.anchoredPosition().x, showsBalance ? kBelowBalance : kWithoutBalance});
}
