/*
 * Shows a placeholder window as the full-screen ad, with the music paused until its button is
 * pressed, and lets a window be dragged by a grip. The placeholder reference doubles as the state:
 * while it is set, an ad is up.
 */
#include "sdk_bridge/plain_ads/BaseAdManager.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/ui/controls/Button.h"
#include "foundation/sound/AudioManager.h"
#include "sdk_bridge/records/SdkText.h"

namespace DaxNative::Ads {

using namespace engine;

IADManager& AdManagerWrapper::Instance() { return BaseAdManager::Instance(); }

void WindowGrip::Describe(Fields<WindowGrip>& fields) { fields.Add("window", &WindowGrip::window); }

void WindowGrip::OnPrepareDrag(const PointerEvent& event) {
  // Keeps the window from jumping to the pointer: a window at 100 gripped at 130 stores -30, so a
  // pointer at 150 puts it at 120.
  gripOffset = window->transform().position() - Vec3{event.position, 0};
}

void WindowGrip::OnDrag(const PointerEvent& event) {
  window->transform().setPosition(Vec3{event.position, 0} + gripOffset);
}

void BaseAdManager::SetNoAdsState(bool state) { Log(fmt::format("关闭插入广告?{}", TrueOrFalse(state))); }

void BaseAdManager::ShowFullscreenAd() {
  const SceneObject* layout = LoadTemplate("ads/Placeholder");
  // Leaves before the music is paused, since without a new window no button would resume it.
  if (isFullScreenAd() || !layout) return;
  placeholder = layout->Clone(&object());
  placeholder->GetInChildren<Button>()->onClick.Add({this, &BaseAdManager::CloseFullscreenAd});
  AudioManager::Instance().PauseBGM();
}

void BaseAdManager::CloseFullscreenAd() {
  placeholder->DestroyNow();
  AudioManager::Instance().RemuseBGM();
}

}  // namespace DaxNative::Ads
