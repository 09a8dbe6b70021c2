#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Graphic;

/// The base of the controls. It squashes and darkens while it is pressed, and turns dull when it is switched off.
class Selectable : public Behaviour, public PressHandler, public HoverHandler {
 public:
  static void Describe(Fields<Selectable>& fields);

  /// When false, it still stops the pointer but does not answer it.
  bool interactable() const { return mInteractable; }
  void setInteractable(bool interactable);
  /// Enabled and interactable, and so is every canvas group around it.
  bool AcceptsInput() const;
  /// From a press on it to the release.
  bool isPressed() const { return mIsPressed; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnFieldsChanged() override { ShowState(); }

  /// Whether it shows that it is pressed and announces its clicks to ClickFeedback. Off for a backdrop or a blocker.
  bool feedback = true;

 protected:
  void OnEnable() override { ShowState(); }
  void OnDisable() override;
  /// Tells ClickFeedback, once a click has been acted on.
  void AnnounceClick();

 private:
  /// What squashes under a press; may be null.
  virtual SceneObject* squashed() const { return &object(); }
  void ShowState();

  bool mInteractable = true;
  Ref<Graphic> targetGraphic;
  Color pressedTint{0.92f, 0.92f, 0.92f, 1};
  Color disabledTint{0.7f, 0.7f, 0.7f, 1};
  bool mIsPressed = false;
  bool isPointerInside = false;
};

/// Announces every click on a button or toggle with `feedback`, once the control's own listeners have run:
/// `Single<ClickFeedback>()`. A listener here answers all clicks alike, whatever the control.
struct ClickFeedback {
  /// The control may have been destroyed by its click; then this is null.
  Event<Selectable*> onClick;
};

}  // namespace engine
