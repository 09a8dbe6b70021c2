#pragma once

#include "engine/scene/Behaviour.h"

/// Anchors the top of a band along the bottom of the screen 90 pixels up, and logs what it went by.
class TestFit final : public engine::Behaviour {
 private:
  void OnStart() override;
};
