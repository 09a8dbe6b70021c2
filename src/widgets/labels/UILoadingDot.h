#pragma once

#include <string>

#include "engine/ui/Text.h"

/// Puts one, two, three and no dots after the text of the label on its object, without end. A label that is aligned
/// to the left stands still meanwhile.
class UILoadingDot final : public engine::Behaviour {
 private:
  void OnStart() override;
  void ShowDots(int count);

  engine::Ref<engine::Text> txt;
  std::string strBase;
  std::string dotted;  // kept for its memory: the cycle goes on while the label is hidden
};
