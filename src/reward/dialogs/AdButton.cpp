/*
 * Wires a scene object's press and release to a click sound, the caller's request and the SDK's
 * click report.
 */
#include "reward/dialogs/AdButton.h"

#include "reward/dialogs/RewardDialog.h"
#include "reward/hub/RBManager.h"
#include "widgets/buttons/EventTriggerListener.h"

using namespace engine;
using namespace RBSDKWrapper;

AdButton& AdButton::Wire(SceneObject& button, std::string_view caseType, Callback<> request) {
  AdButton& wired = button.Add<AdButton>();
  wired.caseType = caseType;
  wired.request = std::move(request);

  EventTriggerListener& relay = EventTriggerListener::Get(button);
  relay.onDown.Add({&wired, &AdButton::OnTargetClickedDown});
  relay.onUp.Add({&wired, &AdButton::OnTargetClickedUp});
  return wired;
}

void AdButton::OnTargetClickedDown(const PointerEvent&) {
  RewardDialog::PlayClick();
  RBManager::I().GetPosition(object(), true);
}

// The request goes first and the report follows. An empty `caseType`, which the shorter Wire
// passes, leaves the report to the request itself.
void AdButton::OnTargetClickedUp(const PointerEvent&) {
  request();
  if (!caseType.empty()) RBManager::I().GetPosition(object(), false, PositionData::kAdButton, caseType);
}
