/*
 * Makes sure that the sandbox's footer never lies over a control. It lays a fine grid of points
 * over the two footer lines, asks the pointer router what a tap at each point would press, and
 * collects the paths of the controls it meets. The set must be empty in play, in each window and
 * in the content shell, on a tall screen and on a wide one.
 */
#include <fmt/format.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ScreenTest.h"
#include "engine/core/Error.h"
#include "engine/input/PointerRouter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Selectable.h"
#include "game/App.h"
#include "game/level/GameData.h"
#include "harness/Windows.h"
#include "support/DiskTroubles.h"

using namespace engine;
using testing::IsEmpty;

namespace {

class SandboxFooter : public ScreenTest {
 protected:
  /// Finer than any control.
  static constexpr float kSpacing = 8;

  /// Points from one end to the other, a little within, no further apart than kSpacing.
  static std::vector<float> Across(float from, float to) {
    // From 0 to 100 this gives 13 gaps and 14 points, from 0.5 to 99.5. At least one gap is kept,
    // so the division below never has a zero divisor.
    const int gaps = std::max(1, static_cast<int>(std::ceil((to - from) / kSpacing)));
    std::vector<float> points;
    for (int i = 0; i <= gaps; ++i) points.push_back(Lerp(from + 0.5f, to - 0.5f, static_cast<float>(i) / gaps));
    return points;
  }

  /// The controls that a tap somewhere on the simulation label or on the line on saving would press.
  static std::set<std::string> ButtonsUnderFooter() {
    std::set<std::string> pressed;
    for (const std::string_view line : {"Sandbox/footer/simulationLabel", "Sandbox/footer/saveTrouble"}) {
      const SceneObject* shown = Seen(line);
      // A line that is not shown would cover nothing and let the test pass without having looked,
      // so it counts as an error.
      if (!shown) throw Error(std::string(line) + " is not shown");
      const Rect rect = ScreenRectOf(*shown);
      for (const float x : Across(rect.min.x, rect.max.x)) {
        for (const float y : Across(rect.min.y, rect.max.y)) {
          const SceneObject* target = PointerRouter::PressTargetAt({x, y});
          // Targets that are not controls do not matter, and the set keeps one entry for a control
          // met at many points.
          if (target && target->Get<Selectable>()) pressed.insert(target->Path());
        }
      }
    }
    return pressed;
  }
};

TEST_F(SandboxFooter, LiesOverNoButtonInPlayInAnyWindowOrInTheShellOnANarrowOrAWideScreen) {
  for (const ScreenInfo screen : {ScreenInfo{1080, 1920}, ScreenInfo{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    // Set before the relaunch, so that the program starts with this screen.
    config.screen = screen;
    Relaunch(kCashChannel);
    StartLevel(0);
    // Named so that it lasts to the end of this round; an unnamed one would be gone before the
    // save below is tried.
    const FullDisk fullDisk;
    App::GameData().NextLv();  // which cannot be saved: the line on saving shows
    Wait(1);
    EXPECT_THAT(ButtonsUnderFooter(), IsEmpty()) << "in play";
    for (const std::string& type : harness::WindowTypes()) {
      SCOPED_TRACE(type);
      const engine::Ref<SceneObject> window = harness::ShowWindow(type);
      Wait(1);
      EXPECT_THAT(ButtonsUnderFooter(), IsEmpty());
      bot.LeaveWindowsUntil("the end of " + type, [&] { return !window || !window->activeInHierarchy(); });
      bot.ReachBoard();
    }
    Launch("ContentShell");
    Wait(1);
    EXPECT_THAT(ButtonsUnderFooter(), IsEmpty()) << "in the content shell";
  }
}

}  // namespace
