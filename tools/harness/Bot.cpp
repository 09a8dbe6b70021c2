/*
 * Plays the game by tapping, one frame after another, until a goal holds or patience runs out. The
 * public requests all end in Pursue, which asks the goal before each frame and acts once per turn.
 * A turn goes first to a window's button and, if none is pressed and play is allowed, to the piece
 * worth most. Game state is read directly from the App objects, while actions go through the
 * pointer. Counters kept between turns stop it from pressing one button for ever or waiting on a
 * dead board.
 */
#include "harness/Bot.h"

#include "engine/core/Error.h"
#include "engine/input/Raycaster.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "game/App.h"
#include "game/barriers/BarrierItemCtrl.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/level/GameCtrl.h"
#include "game/level/GameData.h"
#include "game/props/PropCtrl.h"
#include "game/save/DataManager.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/themes/Theme.h"
#include "harness/Levels.h"

using namespace engine;

namespace harness {
namespace {

/// A button that takes the player on, within the object named `window`, or anywhere.
struct WayOn {
  std::string_view button;
  std::string_view window{};
};

/// The first of these that the pointer can reach is pressed.
constexpr WayOn kWaysOn[] = {
    {"btnAd", "UIPropGainPopUp"},
    {"btnNext"},
    {"btnGain"},
    {"btnSure"},
    {"btnClose"},
    {"BtnClose"},
    {"BtnCancel"},
    {"btnBack"},
    {"btnLogin"},
    {"btnOpen"},
};

// Tried in this order, round and round, when no piece is worth a tap.
constexpr std::array kHandHeld{E_PropType::Position, E_PropType::Bomb_Circle, E_PropType::Rainbow, E_PropType::Knife};

constexpr double kFrameSeconds = 1 / 60.0;
constexpr int kFramesBetweenWindows = 40;
constexpr double kPatienceSeconds = 400;
constexpr int kTurnsBeforeProp = 4;
// With a prop at every fourth idle turn, 15 are tried by turn 60; the 61st gives up.
constexpr int kTurnsBeforeGivingUp = 60;
/// A button may lead nowhere, as when its video fails; so may each of several alike, as the claims of a list that the
/// SDK never answers.
constexpr int kPressesBeforeOtherWay = 3;

/// A piece faster than this slips from under the finger.
constexpr float kCatchableSpeed = 3;

// What a move is worth, in unwanted fruits.
constexpr int kWantedFruitWorth = 4;
// Lies between two wanted fruits (2 * 4 = 8) and three (12), so a prop on the board beats the pair
// and loses to the trio.
constexpr int kBoardPropWorth = 9;
constexpr int kBarrierHitWorth = 6;
constexpr int kSmallestCombo = 4;

// Climbs through the parents, the object itself included; a null parent ends the search.
bool IsWithin(const SceneObject* object, std::string_view name) {
  return object && (object->name() == name || IsWithin(object->parent(), name));
}

Vec2 OnScreen(Vec3 world) { return App::NodeRecordCtrl().mainCam->WorldToScreenPoint(world); }

// A piece under any UI is refused, because the tap would land on the UI instead.
bool CanTap(const SceneObject& piece) {
  const Vec3 place = piece.transform().position();
  return IsInReach(place) && glm::length(piece.Get<Body>()->velocity()) < kCatchableSpeed &&
         !RaycastUi(OnScreen(place));
}

// Four wanted fruits touching a barrier are worth 4 * 4 + 6 = 22, an unwanted pair 2. A lone fruit
// is worth 0, which BestPiece does not take. The group must not be empty, since its first fruit
// gives the type for all.
int WorthOf(const FruitList& group) {
  const FruitItem& first = *group.front();
  const int size = static_cast<int>(group.size());
  if (size < 2) return 0;
  const auto wantsIt = [&](const S_TaskInfo& order) { return order.typeId == first.typeId && !order.isComplete; };
  const auto touchesBarrier = [](const FruitItem* fruit) {
    return !App::BarrierItemCtrl().GetAllBarrierFragileItemWithinCircle(fruit->position(), fruit->diameter / 2).empty();
  };
  const bool isWanted = std::ranges::any_of(App::GameCtrl().taskInfo, wantsIt);
  const bool hitsBarrier = size >= kSmallestCombo && std::ranges::any_of(group, touchesBarrier);
  return size * (isWanted ? kWantedFruitWorth : 1) + (hitsBarrier ? kBarrierHitWorth : 0);
}

/// Null when no tap would do anything.
const SceneObject* BestPiece() {
  const SceneObject* best = nullptr;
  int bestWorth = 0;
  const auto consider = [&](const SceneObject& piece, int worth) {
    // Worth is compared before the costlier reach and raycast tests. A tie keeps the earlier
    // piece, and props are offered before fruits.
    if (worth <= bestWorth || !CanTap(piece)) return;
    best = &piece;
    bestWorth = worth;
  };
  for (const PropItem* prop : App::PropCtrl().propList()) {
    if (!prop->isDie()) consider(prop->object(), kBoardPropWorth);
  }
  const FruitItemCtrl& fruits = App::FruitItemCtrl();
  // Every living fruit is offered, not one per group, so when one is covered or moving too fast a
  // neighbour can still be tapped.
  for (FruitItem* fruit : fruits.GetAllFruitLife().Joined()) {
    consider(fruit->object(), WorthOf(fruits.GetTargetGroup(fruit->object())));
  }
  return best;
}

}  // namespace

// Half a second becomes 30 frames. The result must be at least 1, as Pursue takes a remainder by
// it.
Bot::Bot(float secondsPerTurn) : framesPerTurn(static_cast<int>(std::lround(secondsPerTurn / kFrameSeconds))) {}

void Bot::PlayUntil(std::string_view what, const Goal& goal) { Pursue(what, goal, Board::Play); }

void Bot::LeaveWindowsUntil(std::string_view what, const Goal& goal) { Pursue(what, goal, Board::LeaveAlone); }

void Bot::ReachBoard() {
  // One window may hand over to the next with a few frames between them.
  int openFrames = 0;
  LeaveWindowsUntil("an open board", [&] {
    // One covered frame starts the count again, so it takes 41 open frames in a row.
    openFrames = IsBoardOpen() ? openFrames + 1 : 0;
    return openFrames > kFramesBetweenWindows;
  });
}

void Bot::PassLevel() {
  ReachBoard();
  // Read after the board is reached, since closing windows on the way may itself change the level.
  const int level = App::GameData().lv();
  PlayUntil(fmt::format("the end of level {}", level), [=] { return App::GameData().lv() != level; });
}

void Bot::UseProp(E_PropType type) {
  const auto isInStock = [=] { return App::DataManager().IsCanUseProp(type); };
  ReachBoard();
  const SceneObject& button = *PropCtrl::ButtonOf(type);
  // With none in stock the tap asks for the prop, and LeaveWindow then presses the way on. More
  // windows may follow the purchase, so the board is reached again before the prop is used.
  if (!isInStock()) {
    pointer.Tap(button);
    LeaveWindowsUntil("a bought prop", isInStock);
    ReachBoard();
  }
  pointer.Tap(button);
  LeaveWindowsUntil("the end of a prop", [prop = Ref(button.Get<PropItem>())] { return !prop->isDie(); });
}

bool Bot::IsBoardOpen() {
  if (!App::NodeRecordCtrl().theme || App::GameCtrl().isTaskComplete) return false;
  // Any UI hit at the middle of the screen counts as a window lying over the board.
  return !RaycastUi(Screen().size() / 2.0f);
}

// A goal that already holds returns without running a frame. At 40 frames per turn the bot acts
// before frames 40, 80 and so on.
void Bot::Pursue(std::string_view what, const Goal& goal, Board board) {
  const double deadline = Time().realNow() + kPatienceSeconds;
  for (int frame = 1; !goal(); ++frame) {
    if (Time().realNow() > deadline) throw Error(fmt::format("the bot did not reach {}", what));
    const bool isTurn = frame % framesPerTurn == 0;
    // LeaveWindow is tried first and uses up the turn when it taps, so a window and the board are
    // not both tapped in one frame.
    if (isTurn && !LeaveWindow() && board == Board::Play && IsBoardOpen()) MakeMove();
    Runtime::Current().RunFrame(kFrameSeconds);
  }
}

// Returns whether it tapped anything. An agreement that is not ticked goes before every button.
bool Bot::LeaveWindow() {
  const World& world = Single<World>();
  const SceneObject* agreement = world.Find("tgAgreement");
  if (agreement && !agreement->Get<Toggle>()->isOn() && ScriptedPointer::Reaches(*agreement)) {
    pointer.Tap(*agreement);
    return true;
  }
  const std::vector<Button*> buttons = world.FindComponents<Button>();
  // The outer loop runs over the ways, so their order in the list decides, not the order of
  // buttons in the scene.
  for (std::size_t wayOn = 0; wayOn < std::size(kWaysOn); ++wayOn) {
    const WayOn& way = kWaysOn[wayOn];
    const bool isSameAgain = lastWayOn == wayOn;
    // If btnNext alone can be reached, it is pressed on three turns and passed over on the fourth.
    // That turn finds nothing, resets the count and goes to the board; the fifth may press it
    // again.
    if (isSameAgain && pressesInARow >= kPressesBeforeOtherWay) continue;
    for (const Button* button : buttons) {
      SceneObject& object = button->object();
      if (object.name() != way.button || !(way.window.empty() || IsWithin(&object, way.window))) continue;
      if (!ScriptedPointer::Reaches(object)) continue;
      pressesInARow = isSameAgain ? pressesInARow + 1 : 1;
      lastWayOn = wayOn;
      pointer.Tap(object);
      return true;
    }
  }
  pressesInARow = 0;
  return false;
}

void Bot::MakeMove() {
  if (const SceneObject* piece = BestPiece()) {
    turnsWithoutMove = 0;
    ++mBoardTaps;
    pointer.Tap(OnScreen(piece->transform().position()));
  } else if (++turnsWithoutMove > kTurnsBeforeGivingUp) {
    throw OutOfMoves("the bot found no move");
  } else if (turnsWithoutMove % kTurnsBeforeProp == 0) {
    // The counter picks the prop and is also the total reported. A move does not reset it, so the
    // next shortage goes on with the next prop.
    pointer.Tap(*PropCtrl::ButtonOf(kHandHeld[mPropsForWantOfMove++ % kHandHeld.size()]));
  }
}

}  // namespace harness
