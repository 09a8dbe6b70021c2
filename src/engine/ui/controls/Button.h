#pragma once

#include "engine/ui/controls/Selectable.h"

namespace engine {

/// Raises `onClick` when it is pressed and released. A press on any graphic on or below its object counts.
class Button : public Selectable, public ClickHandler {
 public:
  static void Describe(Fields<Button>& fields);

  void OnPointerClick(const PointerEvent& event) override;

  Event<> onClick;
};

}  // namespace engine
