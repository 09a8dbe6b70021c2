/*
 * Turns a fixed height into a share of the screen's, because anchors are fractions: 90 of 1800
 * gives 0.05. The layout is rebuilt at once to take in the new anchor.
 */
#include "game/scene/TestFit.h"

#include <fmt/format.h>

#include "engine/host/Platform.h"
#include "engine/ui/layout/Layout.h"

using namespace engine;

namespace {

constexpr float kBandHeight = 90;

}  // namespace

void TestFit::OnStart() {
  const float top = kBandHeight / Screen().size().y;
  transform().setAnchors(transform().anchorMin(), {transform().anchorMax().x, top});
  RebuildLayoutNow(object());
  Log(fmt::format("Start bottom i = {}", top));
  Log(fmt::format("bottom Screen.dpi = {}", Single<Platform>().dpi));
  Log(fmt::format("bottom Screen.height = {}", Screen().height));
}
