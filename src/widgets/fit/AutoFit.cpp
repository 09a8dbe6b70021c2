#include "widgets/fit/AutoFit.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

constexpr float kHalfViewWidth = 5.4f;  // world units
constexpr float kStripGrowth = 360 / 5.0f;

/// By how much the screen is wider (x) or higher (y) than the reference; the other is 1.
Vec2 Stretch() {
  const float widening = Screen().aspect() / AutoFit::kReferenceAspect;
  return widening < 1 ? Vec2{1, 1 / widening} : Vec2{widening, 1};
}

}  // namespace

void AutoFit::Describe(Fields<AutoFit>& fields) { fields.Method("Resize", &AutoFit::Resize); }

void CameraAutoFit::Resize() {
  Camera* camera = object().Get<Camera>();
  if (camera && Screen().aspect() < kReferenceAspect) camera->orthographicSize = kHalfViewWidth / Screen().aspect();
}

void CanvasAutoFit::Resize() {
  if (Canvas* canvas = object().Get<Canvas>()) {
    canvas->setMatchWidthOrHeight(Screen().aspect() > kReferenceAspect ? 1 : 0);
  }
}

void FullAutoFit::Resize() {
  const float scale = kReferenceAspect / Screen().aspect();
  transform().setLocalScale({scale, scale, 1});
}

void SpriteAutoFIt::Resize() {
  const std::string& name = object().name();
  const bool isContainer = name.find("gameContainer") != std::string::npos && name != "gameContainerBg";
  if (!isContainer) transform().setLocalScale({Stretch(), 1});
}

void SpriteLandAutoFit::Describe(Fields<SpriteLandAutoFit>& fields) {
  fields.Inherit<AutoFit>().Add("isLeft", &SpriteLandAutoFit::isLeft, "both sides are fitted alike");
}

void SpriteLandAutoFit::Resize() {
  const float ratio = std::max(Stretch().x, Stretch().y);
  transform().setLocalScale({(ratio - 1) * kStripGrowth + 1, 1, 1});
}
