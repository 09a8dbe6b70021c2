/*
 * Passes a click on to `onClick` and then announces it, unless input is not accepted.
 */
#include "engine/ui/controls/Button.h"

namespace engine {

void Button::Describe(Fields<Button>& fields) { fields.Inherit<Selectable>().Add("onClick", &Button::onClick); }

void Button::OnPointerClick(const PointerEvent&) {
  if (!AcceptsInput()) return;
  onClick.Invoke();
  AnnounceClick();
}

}  // namespace engine
