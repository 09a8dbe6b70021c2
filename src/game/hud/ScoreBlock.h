#pragma once

namespace engine {
class SceneObject;
}

/// Hangs the score block of the HUD or the map below the real red-bag balance, or higher up where that is not shown.
void PlaceScoreBlock(engine::SceneObject& block);
