/*
 * Turns taps into cleared fruits, fired props and refills. A tapped fruit's group goes to
 * PutGroupInOrder, which bursts it bit by bit, sends juice to the cup of an open order and then
 * calls CheckGenerateFruitItem to fill the gap. Larger groups also earn a line bomb and break
 * nearby barriers. The routines run over many frames, in which fruits, props or the whole theme
 * can go away, so they test their references again after waiting.
 */
#include "foundation/events/GlobalEvent.h"
#include "foundation/sound/AudioManager.h"
#include "game/App.h"
#include "game/E_AudioType.h"
#include "game/barriers/BarrierItemCtrl.h"
#include "game/effects/EffectCtrl.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/level/GameCtrl.h"
#include "game/level/GameData.h"
#include "game/pools/E_EasyPollType.h"
#include "game/props/PropCtrl.h"
#include "game/props/PropItem.h"
#include "game/save/DataManager.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/themes/Theme.h"
#include "game/themes/ThemeCtrl.h"
#include "widgets/animation/UIButtonItem.h"

using namespace engine;
using namespace DaxEvents;

namespace {

constexpr int kSmallestGroup = 2;
constexpr int kSmallestCombo = 4;
constexpr float kLineBombDelay = 0.24f;
constexpr float kBurstPause = 0.1f;
constexpr float kBurstLife = 0.45f;
constexpr Color kBurstGlow{0.1f, 0.1f, 0.1f, 1};
constexpr float kRefillPause = 0.1f;
/// In a scrolling theme the pile may reach up past the spawn area.
constexpr float kScrollingRefillLift = 10;
/// Fruits in exactly the same place have no direction to part in, and would fall and lie there as one.
constexpr float kBatchScatter = 0.05f;

/// A prop in the chain of a blast. One that has been back in its pool is no longer the prop that was caught.
struct CaughtProp {
  // Reads the spell through the reference, so the prop must still exist when the chain is built.
  explicit CaughtProp(Ref<PropItem> prop) : prop(prop), spell(prop->object().activeSpell()) {}
  // Rules out a prop that is gone, one that has been reused from the pool under another spell, and
  // one that has already fired.
  bool isWaiting() const { return prop && prop->object().activeSpell() == spell && !prop->isDie(); }

  Ref<PropItem> prop;
  std::uint32_t spell;
};

// When two orders ask for the same kind, the earlier one is filled first. The -1 makes Burst leave
// out the juice.
int FirstOpenOrder(const std::vector<S_TaskInfo>& orders, int typeId) {
  const auto isOpen = [=](const S_TaskInfo& order) { return order.typeId == typeId && order.leftNum > 0; };
  const auto order = std::ranges::find_if(orders, isOpen);
  return order != orders.end() ? static_cast<int>(order - orders.begin()) : -1;
}

bool IsHandHeld(E_PropType type) {
  using enum E_PropType;
  return type == Position || type == Bomb_Circle || type == Rainbow || type == Knife;
}

}  // namespace

void GameCtrl::HandleClick_fruitItem(Behaviour& host, SceneObject& tapped) {
  const FruitItem* fruit = tapped.Get<FruitItem>();
  if (!fruit || fruit->isDie()) return;

  const FruitList group = App::FruitItemCtrl().GetTargetGroup(tapped);
  const int size = static_cast<int>(group.size());
  mComboIndex = size >= kSmallestCombo ? size : -1;
  // Noted now, because the clearing takes its first fruit off the board at once.
  std::vector<Vec3> places;
  for (const FruitItem* member : group) places.push_back(member->position());

  // A single fruit is not cleared but still reaches ScoreDirty below. A group of three is cleared
  // and no more; a group of five also gets the combo.
  if (size >= kSmallestGroup) host.StartRoutine(PutGroupInOrder(group, 1));
  if (size >= kSmallestCombo) {
    // The bomb appears where the fourth fruit of the group was, a place that exists for every
    // combo.
    host.StartRoutine(GeneratePropByTypeDelay(E_PropType::Bomb_line, places[kSmallestCombo - 1], kLineBombDelay));
    App::BarrierItemCtrl().CheckFragileItemBroken(places, fruit->diameter / 2);
    GlobalEvent::Dispatcher(GlobalEvents::UIComboTip);
  }
  App::GameData().ScoreDirty(size);
}

void GameCtrl::HandleClick_propItem(Behaviour& /*host*/, SceneObject& tapped) {
  PropItem* prop = tapped.Get<PropItem>();
  if (!prop || prop->isDie()) return;
  // Marked before the trigger, so that a second tap or a chain of blasts finds it dead and does
  // not fire it again.
  prop->setIsDie(true);
  prop->TriggerBegin(nullptr);
  if (!IsHandHeld(prop->propType)) return;
  App::DataManager().PropDirty(prop->propType, -1);
  if (auto* button = tapped.Get<UIButtonItem>()) button->RunTween();
}

// Pauses after every `rate` bursts. Five fruits at a rate of 2 pause after the second and the
// fourth, and the fifth is followed directly by the refill.
Routine GameCtrl::PutGroupInOrder(FruitList group, int rate) {
  std::erase(group, nullptr);
  if (group.empty()) co_return;
  const Ref<Theme> board = App::NodeRecordCtrl().theme;
  // Chosen once for the whole clearing, from its first fruit. If that order lacks two drops, a
  // group of five still sends all five to its cup.
  const int taskIndex = FirstOpenOrder(taskInfo, group.front()->typeId);
  // All are marked before the first burst, so a tap on a fruit that waits for its turn does
  // nothing.
  for (FruitItem* fruit : group) fruit->setIsDie(true);

  int sincePause = 0;
  for (const FruitRef& fruit : group) {
    if (!fruit) continue;
    Burst(*fruit, taskIndex);
    if (++sincePause < rate) continue;
    sincePause = 0;
    App::AudioManager().Play(E_AudioType::FruitDie, 1, kBurstPause);
    co_await Seconds(kBurstPause);
  }
  // A level test panel may start another level while a tap's clearing runs. That board fills itself, and a refill on
  // top would overfill it.
  if (board) CheckGenerateFruitItem();
}

void GameCtrl::Burst(FruitItem& fruit, int taskIndex) {
  const NodeRecordCtrl& scene = App::NodeRecordCtrl();
  App::EffectCtrl().PlayWithColorAndAutoRecycle(scene.themeRoot, E_EasyPollType::FruitItemBomb, fruit.position(),
                                                kBurstLife, fruit.curC + kBurstGlow);
  if (taskIndex >= 0) FruitJuice(fruit.curC, fruit.position(), *scene.cupRoot->Child(taskIndex), taskIndex);
  // Comes last, because the effect and the juice still read the fruit's colour and place.
  App::FruitItemCtrl().PutTarget(fruit);
}

Routine GameCtrl::GeneratePropByTypeDelay(E_PropType type, Vec3 position, float delay) {
  co_await Seconds(delay);
  App::PropCtrl().GeneratePropByType(type, position);
}

Routine GameCtrl::HandleBombItem(Ref<Behaviour> host, std::vector<Ref<PropItem>> props, float delay) {
  // Counts all the caught props at once, including those that are passed over later.
  App::GameData().ScoreDirty(static_cast<int>(props.size()));
  const std::vector<CaughtProp> chain(props.begin(), props.end());
  for (const CaughtProp& caught : chain) {
    // Tested before the wait so that a lost prop costs no time, and again after it because the
    // prop may go meanwhile. With a delay of 0.1 and the second of three props gone, the others
    // fire at 0.1 and 0.2 seconds.
    if (!caught.isWaiting()) continue;
    co_await Seconds(delay);
    if (caught.isWaiting()) HandleClick_propItem(*host, caught.prop->object());
  }
}

void GameCtrl::BarrierFragileHited(const BarrierList& barriers) {
  for (BarrierFragileBase* barrier : barriers) {
    if (barrier) barrier->Hited(BarrierFragileBase::E_EliminationMethod::Bomb);
  }
}

void GameCtrl::CheckGenerateFruitItem() {
  Theme* theme = App::NodeRecordCtrl().theme;
  // Without refills after the last order, the level end can empty the board.
  if (isTaskComplete || !theme) return;
  FruitItemCtrl& fruits = App::FruitItemCtrl();
  const int pieces = fruits.fruitNum + App::PropCtrl().propNum() + App::BarrierItemCtrl().barrierNum;
  // With a limit of 55 and 40 fruits, 3 props and 2 barriers there is room for 10, but if
  // fruitNumNeed is 6, just 6 are drawn.
  const int room = std::min(maxItemNum - pieces, fruits.fruitNumNeed);
  if (room <= 0) return;

  ByKind<S_FruitInfo> drawn;
  for (int i = 0; i < room; ++i) {
    const S_FruitInfo info = fruits.GetFruitInfoRandom();
    drawn[info.typeId()].push_back(info);
  }
  theme->StartRoutine(GenerateFruitItemByInterval(std::move(drawn)));
}

// Each kind falls as one batch from one random point, so its fruits come down close together. The
// pause follows a batch, not a fruit.
Routine GameCtrl::GenerateFruitItemByInterval(ByKind<S_FruitInfo> drawn) {
  for (const auto& [typeId, batch] : drawn) {
    Vec3 place = FruitItemCtrl::RandomSpawnPoint();
    if (App::ThemeCtrl().isOwnNextPos) place.y += kScrollingRefillLift;
    for (const S_FruitInfo& info : batch) {
      const Vec3 scatter{Random().Real(-1, 1), Random().Real(-1, 1), 0};
      App::FruitItemCtrl().GenerateFruitItemByInfo(info, place + kBatchScatter * scatter);
      App::PropCtrl().CheckGeneratePropBox();
      App::BarrierItemCtrl().CheckGenerateBarrierDropItem();
    }
    co_await Seconds(kRefillPause);
  }
}
