#pragma once

#include "engine/scene/Behaviour.h"

/// Puts one, two, three and no dots after the text of the label on its object, without end. A label that is aligned
/// to the left stands still meanwhile.
class UILoadingDot final : public engine::Behaviour {
 private:
  void OnStart() override;
};
