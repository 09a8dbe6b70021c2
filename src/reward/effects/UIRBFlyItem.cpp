/*
 * Fits the shared coin flight to the reward layer's canvas and pictures.
 */
#include "reward/effects/UIRBFlyItem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "reward/controllers/RBCtrl.h"

using namespace engine;

void UIRBFlyItem::OnCreate() {
  FlyEmitter::OnCreate();
  // Remembered so that ShowPicture(nullptr) can restore it after another picture.
  if (const auto* image = object().GetInChildren<Image>(Among::All)) ownPicture = image->sprite();
}

float UIRBFlyItem::CanvasScale() const { return RBSDKWrapper::RBCtrl::I()->canvasGame->scaleFactor(); }
