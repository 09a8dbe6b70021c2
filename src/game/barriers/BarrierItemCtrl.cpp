/*
 * Keeps the level's barriers: Reset and GenerateBarrierDropData prepare the drop tables, Init
 * takes over the loaded theme, and CheckGenerateBarrierDropItem then adds pooled barriers during
 * play. What stands on the board is not cached; each search walks the children of the scene's
 * barrier container and filters them. mBarrierDropList separately remembers dropped bottles and
 * juicers, so that they can go back to their pools.
 */
#include "game/barriers/BarrierItemCtrl.h"

#include "game/App.h"
#include "game/Chance.h"
#include "game/barriers/BarrierKinds.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/pools/E_EasyPollType.h"
#include "game/pools/EasyPoolMgr.h"
#include "game/save/DataManager.h"
#include "game/scene/NodeRecordCtrl.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr Vec2 kDropSpread{2, 1};
/// The first juicers of a level are this many times as likely.
constexpr int kFavour = 5;
/// A fruit this close to a barrier counts as touching it.
constexpr float kTouchGap = 0.1f;

template <class Barrier>
Barrier& Drop(std::string_view poolKey) {
  const Vec3 place = FruitItemCtrl::RandomSpawnPoint(kDropSpread);
  return *App::EasyPoolMgr()->GetTarget(poolKey, App::NodeRecordCtrl().barrierContainer, place)->Get<Barrier>();
}

template <class Test>
BarrierList Where(BarrierList barriers, Test isWanted) {
  std::erase_if(barriers, [&](const BarrierFragileBase* barrier) { return !isWanted(*barrier); });
  return barriers;
}

bool Reaches(const BarrierFragileBase& barrier, Vec3 pos, float radius) {
  // Distance is measured between centres. A barrier with maxRadius 2.2 at scale 0.5 has radius
  // 1.1, so a circle of radius 0.6 reaches it from up to 1.7 away.
  return glm::distance(barrier.transform().position(), pos) <= barrier.radius() + radius;
}

}  // namespace

void BarrierItemCtrl::Reset() {
  isBrokenRB = false;
  barrierNum = 0;
  // Tables are only ever appended, so without this the last level's entries would go on dropping.
  barrierDropInfo.clear();
}

void BarrierItemCtrl::GenerateBarrierDropData(E_BarrierType type, std::string_view strDropProp) {
  auto table = ParseCodePairs(type == E_BarrierType::Magic ? "magicBottle" : "juicer", strDropProp);
  if (!table.empty()) barrierDropInfo.emplace_back(type, std::move(table));
}

void BarrierItemCtrl::Init() {
  const bool areRedBagsOn = RBManager::I().isOpen || FRBManagerServer::I().isOpen;
  mRedBagLeftNum = areRedBagsOn ? RBManager::I().GetDensityCfgByType(RBManager::E_DensityType::Gaming) : 0;
  mJuiceLeftNum = mMagicLeftNum = kFavouredDrops;
  isBrokenRB = isOwnBarrierRedBag = false;
  // A bottle destroys itself after converting fruits, which leaves an empty reference in the list.
  std::erase(mBarrierDropList, nullptr);

  const BarrierList standing = GetAllBarrierFragileItem();
  barrierNum = static_cast<int>(standing.size());
  for (BarrierFragileBase* barrier : standing) barrier->Init();
}

void BarrierItemCtrl::CheckGenerateBarrierDropItem() {
  for (const auto& [type, table] : barrierDropInfo) {
    // Each entry is rolled by itself, so one new fruit may bring several barriers or none.
    for (const CodePair entry : table) {
      if (type == E_BarrierType::Magic) CheckDropMagic(entry);
      if (type == E_BarrierType::Juicer) CheckDropJuicer(entry);
    }
  }
  CheckDropRedBag();
}

void BarrierItemCtrl::CheckDropMagic(CodePair entry) {
  if (!Happens(entry.amount)) return;
  if (mMagicLeftNum > 0) --mMagicLeftNum;
  auto& bottle = Drop<BarrierMagicItem>(E_EasyPollType::BarrierItemMagic);
  // The kind must be set before Init, whose RefreshSprite builds the sprite's name from it.
  bottle.typeId = App::FruitItemCtrl().GetFruitInfoByType(FruitTypeOf(entry.code)).typeId();
  bottle.Init();
  mBarrierDropList.emplace_back(bottle);
}

void BarrierItemCtrl::CheckDropJuicer(CodePair entry) {
  // For the entry "101_3" the chance is 15 percent until two juicers have dropped, and 3 percent
  // from then on. The favour is shared by all juicer entries.
  if (!Happens(mJuiceLeftNum > 0 ? kFavour * entry.amount : entry.amount)) return;
  if (mJuiceLeftNum > 0) --mJuiceLeftNum;
  auto& juicer = Drop<BarrierJuicer>(E_EasyPollType::BarrierItemJuicer);
  juicer.juicerTypeId = entry.code;
  juicer.Init();
  mBarrierDropList.emplace_back(juicer);
}

void BarrierItemCtrl::CheckDropRedBag() {
  // Only one bag may lie on the board at a time; breaking it during play clears the flag and lets
  // the next one drop.
  if (RBManager::I().IsWhite() || mRedBagLeftNum <= 0 || isOwnBarrierRedBag) return;
  isOwnBarrierRedBag = true;
  --mRedBagLeftNum;
  lastLv_redBag = App::DataManager().Lv();
  // The bag is not added to mBarrierDropList, so RecycleAll does not touch it.
  Drop<BarrierRedBag>(E_EasyPollType::BarrierItem_RedBag).Init();
}

void BarrierItemCtrl::CheckFragileItemBroken(const std::vector<Vec3>& groupFruit, float radius) {
  // The list is complete before the first hit lands, so a barrier that breaks cannot change which
  // others are hit. A barrier near several fruits still appears in it once.
  const BarrierList touched = Where(GetAllBarrierFragileItem(), [&](const BarrierFragileBase& barrier) {
    return std::ranges::any_of(groupFruit, [&](Vec3 place) { return Reaches(barrier, place, radius + kTouchGap); });
  });
  for (BarrierFragileBase* barrier : touched) barrier->Hited(BarrierFragileBase::E_EliminationMethod::Normal);
}

BarrierList BarrierItemCtrl::GetAllBarrierFragileItem() const {
  const SceneObject* container = App::NodeRecordCtrl().barrierContainer;
  if (!container) return {};
  const auto standing = container->GetAllInChildren<BarrierFragileBase>();
  return {standing.begin(), standing.end()};
}

BarrierList BarrierItemCtrl::GetAllBarrierFragileItemWithinRectangle(Vec2 pos, Vec2 rect) const {
  return Where(GetAllBarrierFragileItem(), [=](const BarrierFragileBase& barrier) {
    // Growing the half extents by the barrier's radius lets its centre lie outside the area: with
    // rect (3, 1) and radius 1, it counts up to 4 across and 2 up or down. At the corners this is
    // a little more generous than a true circle test.
    const Vec2 reach = rect + barrier.radius();
    return Rect{pos - reach, pos + reach}.Contains(barrier.transform().position());
  });
}

BarrierList BarrierItemCtrl::GetAllBarrierFragileItemWithinCircle(Vec3 pos, float radius) const {
  return Where(GetAllBarrierFragileItem(), [=](const auto& barrier) { return Reaches(barrier, pos, radius); });
}

void BarrierItemCtrl::Recycle(BarrierFragileBase& barrier) {
  const bool isJuicer = barrier.type == E_BarrierType::Juicer;
  barrier.setBrokenTimes(std::numeric_limits<int>::max());  // its next Init fits this to a whole barrier
  // Any type other than Juicer goes to the bottle pool, so pass only barriers of the two dropped
  // kinds.
  App::EasyPoolMgr()->PutTarget(isJuicer ? E_EasyPollType::BarrierItemJuicer : E_EasyPollType::BarrierItemMagic,
                                &barrier.object());
}

void BarrierItemCtrl::RecycleAll() {
  // The list is emptied before the loop starts, so a second call finds nothing to return twice.
  for (BarrierFragileBase* barrier : std::exchange(mBarrierDropList, {})) {
    if (barrier) Recycle(*barrier);
  }
}
