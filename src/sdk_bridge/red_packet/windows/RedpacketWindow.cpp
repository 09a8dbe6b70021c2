/*
 * Gives the module's windows their shared helpers: the pop animation on the window's own object,
 * and analytics and events through global instances. A window built on it must carry a
 * UIPopAnimate.
 */
#include "sdk_bridge/red_packet/windows/RedpacketWindow.h"

#include "engine/ui/Text.h"
#include "foundation/events/GlobalEvent.h"
#include "sdk_bridge/analytics/IAnalytics.h"
#include "widgets/windows/UIPopAnimate.h"

namespace DaxNative::RedPacket {

using namespace engine;

void RedpacketWindow::PopIn() {
  object().SetAsLastSibling();
  object().Get<UIPopAnimate>()->PopStart();
}

void RedpacketWindow::PopOut(Callback<> onGone) { object().Get<UIPopAnimate>()->PopEnd(std::move(onGone)); }

void RedpacketWindow::Report(const std::string& key) { Analytics::AnalyticsWrapper::Instance().Report(key); }

void RedpacketWindow::Raise(std::string_view event) { DaxEvents::GlobalEvent::Dispatcher(event); }

void RedpacketWindow::Write(SceneObject& parent, std::string_view path, std::string text) {
  // Neither lookup is checked, so the path must exist and lead to a Text. The path "." stands for
  // `parent` itself.
  parent.Find(path)->GetInChildren<Text>()->setText(std::move(text));
}

}  // namespace DaxNative::RedPacket
