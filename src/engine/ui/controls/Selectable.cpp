/*
 * Keeps the pressed and pointer-inside flags up to date from pointer events, and has ShowState
 * turn them into a tint and a squash after each change. Derived controls call these handlers from
 * their own overrides and use AcceptsInput before they act.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/PressSquash.h"

namespace engine {

void Selectable::Describe(Fields<Selectable>& fields) {
  fields.Add("interactable", &Selectable::mInteractable)
      .Add("feedback", &Selectable::feedback)
      .Add("targetGraphic", &Selectable::targetGraphic, "what is tinted; by default the graphic on this object")
      .Add("pressedTint", &Selectable::pressedTint)
      .Add("disabledTint", &Selectable::disabledTint);
}

void Selectable::setInteractable(bool interactable) {
  mInteractable = interactable;
  // Without this, a control switched off in mid-press would look pressed again when switched back
  // on.
  if (!interactable) mIsPressed = false;
  ShowState();
}

bool Selectable::AcceptsInput() const {
  return mInteractable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(object());
}

void Selectable::OnPointerDown(const PointerEvent&) {
  mIsPressed = AcceptsInput();
  // A press may come without an enter before it, and ShowState needs both flags to show it.
  isPointerInside = true;
  ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  mIsPressed = false;
  ShowState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
  isPointerInside = true;
  ShowState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
  isPointerInside = false;
  ShowState();
}

void Selectable::OnDisable() {
  mIsPressed = false;
  ShowState();
  if (squashed()) Single<PressSquash>().Cancel(*squashed());
}

void Selectable::ShowState() {
  const bool looksPressed = feedback && mIsPressed && isPointerInside;
  if (Graphic* graphic = targetGraphic ? targetGraphic.get() : object().Get<Graphic>()) {
    // Only the control's own switch dulls it; a canvas group that blocks input leaves the tint
    // alone.
    graphic->tint = !mInteractable ? disabledTint : looksPressed ? pressedTint : kWhite;
  }
  if (squashed()) Single<PressSquash>().SetPressed(*squashed(), looksPressed);
}

void Selectable::AnnounceClick() {
  if (feedback) Single<ClickFeedback>().onClick.Invoke(isAlive() ? this : nullptr);
}

}  // namespace engine
