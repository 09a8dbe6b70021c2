/*
 * Draws one weighted deed at a time, aims it at a piece, a control or a bare point, and sends it
 * as SDL events or queued input, with frames run in between so that the game can react. Aims are
 * kept in screen points, and only the two senders turn them into window pixels. They use the
 * window size that Resize changes together with the frame rate, so both carry over from one deed
 * to the next. A runtime must be current throughout.
 */
#include "harness/Monkey.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/host/GlWindow.h"
#include "engine/host/InputFeed.h"
#include "engine/input/Handlers.h"
#include "engine/input/PointerRouter.h"
#include "engine/input/Raycaster.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneView.h"
#include "engine/scene/World.h"
#include "harness/Chance.h"

using namespace engine;

namespace harness {
namespace {

// A rate that stands here twice is drawn twice as often.
constexpr double kFrameRates[] = {10, 15, 24, 30, 30, 60, 60, 144};
/// In seconds: a glance elsewhere, a break, a night and a holiday.
constexpr double kPauses[] = {0.2, 5, 600, 9 * 3600, 9 * 24 * 3600};
constexpr std::string_view kWords[] = {
    "0", "1", "3", "7", "-1", "150", "2147483647", "-2147483648", "1e9", "果汁🍉", "<b><size=900>", " ",
};
constexpr Key kEditingKeys[] = {Key::Backspace, Key::Delete, Key::Left, Key::Home, Key::Enter, Key::Enter, Key::Escape};

// An inactive object hides its children, so the whole branch is skipped. Children of an active one
// are searched even if it is no control itself.
void CollectControls(const std::vector<SceneObject*>& objects, std::vector<const SceneObject*>& controls) {
  for (const SceneObject* object : objects) {
    if (!object->activeSelf()) continue;
    const bool isControl = HandlerOn<ClickHandler>(*object) || HandlerOn<PressHandler>(*object);
    if (isControl && Screen().safeArea().Contains(ScriptedPointer::CenterOf(*object))) controls.push_back(object);
    CollectControls(object->children(), controls);
  }
}

}  // namespace

std::string Monkey::Act() {
  struct Deed {
    std::string (Monkey::*perform)();
    int weight;
  };
  // The weights must add up to the 100 that Act draws from, because its search has no other end.
  static constexpr Deed kDeeds[] = {
      {&Monkey::Tap, 52},  {&Monkey::TapInABurst, 16}, {&Monkey::TapTwoThings, 10},
      {&Monkey::Hold, 3},  {&Monkey::Drag, 9},         {&Monkey::Scroll, 2},
      {&Monkey::Pause, 3}, {&Monkey::Resize, 3},       {&Monkey::Type, 2},
  };
  const Deed* deed = kDeeds;
  // A draw of 70 loses 52 at Tap and 16 at TapInABurst; the 2 left are below 10, so TapTwoThings
  // is performed.
  for (int draw = chance.Int(0, 100); draw >= deed->weight; ++deed) draw -= deed->weight;

  std::string story = (this->*deed->perform)();
  // Asked after the deed, as the deed itself may have opened a text field.
  if (Single<PointerRouter>().wantsText() && OneIn(chance, 2)) story += ", " + Type();
  // Now and then long enough for a video or a celebration to run to its end.
  Wait(chance.Real(0, OneIn(chance, 8) ? 4 : 0.5f));
  Single<SceneView>().Build();
  return story;
}

std::string Monkey::Tap() {
  const Aim aim = TakeAim();
  Click(aim.point, chance.Int(0, 3));
  return "tap " + aim.what;
}

std::string Monkey::TapInABurst() {
  // Aimed once for the whole burst, so the later taps land on whatever has appeared at that point
  // since.
  const Aim aim = TakeAim();
  const int taps = chance.Int(2, 5);
  for (int i = 0; i < taps; ++i) {
    Click(aim.point, chance.Int(0, 2));
    RunFrames(chance.Int(0, 4));
  }
  return fmt::format("tap {} times {}", taps, aim.what);
}

// Both are chosen first, so the second tap meets whatever the first has made of its target.
std::string Monkey::TapTwoThings() {
  const Aim first = TakeAim(), second = TakeAim();
  Click(first.point, 0);
  RunFrames(chance.Int(0, 3));
  Click(second.point, chance.Int(0, 2));
  return fmt::format("tap {} and {}", first.what, second.what);
}

std::string Monkey::Hold() {
  const Aim aim = TakeAim();
  SendButton(aim.point, true);
  Wait(chance.Real(0.3f, 3));
  SendButton(aim.point, false);
  return "hold " + aim.what;
}

std::string Monkey::Drag() {
  const Aim from = TakeAim();
  const Vec2 to = Anywhere();
  const int steps = chance.Int(1, 12);
  SendButton(from.point, true);
  for (int step = 1; step <= steps; ++step) {
    RunFrames(1);
    // The last step gives a fraction of 1 and so ends exactly on the target; with four steps the
    // pointer moves a quarter of the way each frame.
    SendMotion(Lerp(from.point, to, static_cast<float>(step) / static_cast<float>(steps)));
  }
  // No release is sent in this case, so the next deed that presses does so while the button is
  // still down.
  const bool isReleaseLost = OneIn(chance, 8);
  if (!isReleaseLost) SendButton(to, false);
  return fmt::format("drag {}{}", from.what, isReleaseLost ? " and never let go" : "");
}

std::string Monkey::Scroll() {
  const Aim aim = TakeAim();
  SendMotion(aim.point);
  Single<Input>().QueueWheel(chance.Real(-30, 30));
  return "scroll over " + aim.what;
}

// Does not look for an open text field. Act calls it when one wants text, but it is also a deed of
// its own, and then the keys may arrive with nothing to receive them.
std::string Monkey::Type() {
  const std::string_view word = OneOf(chance, kWords);
  Single<Input>().QueueText(std::string(word));
  Single<Input>().QueueKey(OneOf(chance, kEditingKeys));
  // The debug format quotes and escapes the word, so that a lone space can be seen in the story.
  return fmt::format("type {:?}", word);
}

// As in a window, no frame runs meanwhile, and the next one covers the whole absence.
std::string Monkey::Pause() {
  const double seconds = OneOf(chance, kPauses);
  Runtime& runtime = Runtime::Current();
  runtime.setPaused(true);
  runtime.setPaused(false);
  runtime.RunFrame(seconds);
  return fmt::format("pause for {} s", seconds);
}

std::string Monkey::Resize() {
  const auto side = [this] { return OneIn(chance, 12) ? chance.Int(1, 40) : chance.Int(200, 2600); };
  windowSize = {side(), side()};
  frameSeconds = 1 / OneOf(chance, kFrameRates);
  // Window pixels for each unit of the screen, which change with the window: a 1080x1920 screen in
  // a 540x960 window gives 960 / 1920 = 0.5.
  Single<SceneView>().pixelDensity = FitScreen(Screen().size(), windowSize).height() / Screen().size().y;
  return fmt::format("resize to {}x{} at {:.0f} frames a second", windowSize.x, windowSize.y, 1 / frameSeconds);
}

// Draws below 65 try a piece first. If that fails, or the draw is higher, a control is tried,
// except that multiples of ten go straight to a bare point. So 71 looks for a control, 70 takes
// any point, and 30 takes a piece or else any point. A bare point is also the last resort when no
// control can be reached.
Monkey::Aim Monkey::TakeAim() {
  const World& world = Single<World>();
  const int draw = chance.Int(0, 100);
  const Camera* camera = Camera::Main();
  const std::vector<Body*> pieces = world.FindComponents<Body>();
  if (draw < 65 && camera && !pieces.empty()) {
    const Body& piece = *OneOf(chance, pieces);
    const Vec2 point = camera->WorldToScreenPoint(piece.transform().position());
    // A piece under the UI is passed over, since the tap would land on what covers it.
    if (!RaycastUi(point)) return {point, "the piece " + piece.object().name()};
  }
  if (draw % 10 != 0) {
    std::vector<const SceneObject*> controls;
    CollectControls(world.roots(), controls);
    chance.Shuffle(controls);
    // The first hit in shuffled order is a fair choice among the reachable controls, and the rest
    // need not be tested.
    const auto live = std::ranges::find_if(controls, [](auto* control) { return ScriptedPointer::Reaches(*control); });
    if (live != controls.end()) return {ScriptedPointer::CenterOf(**live), (*live)->Path()};
  }
  const Vec2 point = Anywhere();
  return {point, fmt::format("the point {:.0f},{:.0f}", point.x, point.y)};
}

// The bars beside the picture included.
Vec2 Monkey::Anywhere() { return Vec2{chance.Real(-0.1f, 1.1f), chance.Real(-0.1f, 1.1f)} * Screen().size(); }

// Screen points count upwards from the bottom left, window pixels downwards from the top left, and
// the picture may have bars beside it. For a 1080x1920 screen in a 540x960 window, the point
// 270,480 lies 135,240 from the bottom left and becomes the pixel 135,720.
glm::ivec2 Monkey::ToWindow(Vec2 point) const {
  const Rect shown = FitScreen(Screen().size(), windowSize);
  const Vec2 fromBottomLeft = shown.min + point / Screen().size() * shown.size();
  return {fromBottomLeft.x, windowSize.y - fromBottomLeft.y};
}

void Monkey::SendButton(Vec2 point, bool isDown) const {
  const glm::ivec2 pixel = ToWindow(point);
  SDL_Event event{};
  event.type = isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = isDown ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = pixel.x;
  event.button.y = pixel.y;
  FeedInput(event, windowSize);
}

void Monkey::SendMotion(Vec2 point) const {
  const glm::ivec2 pixel = ToWindow(point);
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = pixel.x;
  event.motion.y = pixel.y;
  FeedInput(event, windowSize);
}

// With no held frames, the press and the release both arrive before the next frame runs.
void Monkey::Click(Vec2 point, int heldFrames) {
  SendButton(point, true);
  RunFrames(heldFrames);
  SendButton(point, false);
}

void Monkey::RunFrames(int count) {
  while (count-- > 0) Runtime::Current().RunFrame(frameSeconds);
}

// Runs at least one frame, even for no time at all: 0.25 s at 10 frames a second makes 1 + 2 = 3
// frames.
void Monkey::Wait(float seconds) { RunFrames(1 + static_cast<int>(seconds / frameSeconds)); }

}  // namespace harness
