/*
 * Makes, lists and recycles the props of the board. GeneratePropByType takes an object from the
 * pool that PoolOf names and enters it in mPropList, and a bomb in mBombList too; RecycleProp
 * removes it from both. The blast queries filter mBombList through IdleAmong, and the drop checks
 * make boxes and magic props by the same path as the rest. Init allows merging and refills the box
 * allowance for a level, and Reset forbids merging and empties the lists and the drop table.
 */
#include "game/props/PropCtrl.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "foundation/sound/AudioManager.h"
#include "game/App.h"
#include "game/Chance.h"
#include "game/E_AudioType.h"
#include "game/effects/BhvParticle.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/level/CodePairs.h"
#include "game/pools/EasyPoolMgr.h"
#include "game/props/PropMagicItem.h"
#include "game/scene/NodeRecordCtrl.h"

using namespace engine;

namespace {

constexpr float kSparkleGrowTime = 0.2f;
constexpr int kBoxChance = 1;  // in percent, for each new fruit

/// Empty for the hand-held kinds.
std::string_view PoolOf(E_PropType type) {
  switch (type) {
    case E_PropType::Bomb_line: return E_EasyPollType::PropItemBombLine;
    case E_PropType::Bomb_cross: return E_EasyPollType::PropItemBombCross;
    case E_PropType::Bomb_list: return E_EasyPollType::PropItemBombList;
    case E_PropType::Box: return E_EasyPollType::PropItemBox;
    case E_PropType::Magic: return E_EasyPollType::PropItemMagic;
    default: return {};
  }
}

// The sparkle becomes a child of the bomb and so travels with it; it grows from nothing to full
// size.
void AddSparkle(SceneObject& bomb) {
  const auto pool = E_EasyPollType::Particle_SynthesisBomb;
  const Ref<SceneObject> sparkle = EasyPoolMgr::I()->GetTarget(pool, &bomb, bomb.transform().position());
  sparkle->Get<BhvParticle>()->Play(pool);
  sparkle->transform().setLocalScale(0);
  tween::Scale(*sparkle, 1, kSparkleGrowTime);
}

// Gives a new list, so a caller may recycle props while walking it. The test gets each prop's own
// radius along with its position, so that a prop counts once its edge reaches the area.
template <class Reaches>
PropCtrl::Props IdleAmong(const PropCtrl::Props& props, Reaches reaches) {
  PropCtrl::Props found;
  for (PropItem* prop : props) {
    if (prop && !prop->isDie() && reaches(prop->transform().position(), prop->radius)) found.push_back(prop);
  }
  return found;
}

}  // namespace

void PropCtrl::Init() {
  isEnableSynthesisBigBomb = true;
  mBoxLeftNum = kBoxesPerLevel;
}

void PropCtrl::Reset() {
  isEnableSynthesisBigBomb = false;
  mPropList.clear();
  mBombList.clear();
  propDropInfo.clear();
}

// The sound plays even for a hand-held kind, for which no object is made.
PropItem* PropCtrl::GeneratePropByType(E_PropType propType) {
  App::AudioManager().Play(E_AudioType::SynthesisBomb);
  if (PoolOf(propType).empty()) return nullptr;
  PropItem* prop = Ref(EasyPoolMgr::I()->GetTarget(PoolOf(propType)))->Get<PropItem>();
  prop->Init();
  mPropList.push_back(prop);
  if (IsBombType(propType)) mBombList.push_back(prop);
  return prop;
}

PropItem* PropCtrl::GeneratePropByType(E_PropType propType, Vec3 pos) {
  PropItem* prop = GeneratePropByType(propType);
  if (!prop) return nullptr;
  prop->object().SetParent(App::NodeRecordCtrl().fruitContainer);
  prop->transform().setPosition(pos);
  if (propType == E_PropType::Bomb_line || propType == E_PropType::Bomb_cross) AddSparkle(prop->object());
  return prop;
}

// A hand-held prop has no pool: clearing its dead flag is what arms it again, and its object stays
// on the button.
void PropCtrl::RecycleProp(PropItem& propItem) {
  std::erase(mPropList, &propItem);
  std::erase(mBombList, &propItem);
  propItem.setIsDie(false);
  const std::string_view pool = PoolOf(propItem.propType);
  if (pool.empty()) return;

  SceneObject& object = propItem.object();
  // A sparkle that is still playing would stop with the prop, and never find its way back.
  for (BhvParticle* sparkle : object.GetAllInChildren<BhvParticle>()) sparkle->Finish();
  // Undoes what a merge did to the body, or the next user of the pooled object would float through
  // everything.
  object.Get<Collider>()->setIsTrigger(false);
  object.Get<Body>()->setGravityScale(1);
  EasyPoolMgr::I()->PutTarget(pool, &object);
}

void PropCtrl::RecycleAll() {
  mBombList.clear();
  // The list is emptied before the loop, since RecycleProp erases from mPropList and would
  // otherwise upset the iteration.
  for (PropItem* prop : std::exchange(mPropList, {})) {
    if (prop) RecycleProp(*prop);
  }
}

// With rect (4, 1) and a bomb of radius 0.5, an offset of (4.3, 1.2) is inside, as the limits are
// (4.5, 1.5).
PropCtrl::Props PropCtrl::GetAllBombItemWithinRectangle(Vec2 pos, Vec2 rect) const {
  return IdleAmong(mBombList, [&](Vec2 place, float size) {
    return glm::all(glm::lessThanEqual(glm::abs(place - pos), rect + size));
  });
}

// Searches mBombList, so boxes and magic props are not found.
PropCtrl::Props PropCtrl::GetAllPropWithinCircle(Vec3 pos, float radius) const {
  return IdleAmong(mBombList, [&](Vec3 place, float size) { return glm::distance(place, pos) <= radius + size; });
}

PropCtrl::Props PropCtrl::IdleProps() const {
  return IdleAmong(mPropList, [](Vec3, float) { return true; });
}

std::vector<Vec3> PropCtrl::GetPropPosList() const {
  std::vector<Vec3> places;
  for (const PropItem* prop : IdleProps()) places.push_back(prop->transform().position());
  return places;
}

// Bomb_Circle counts as a bomb here, but it has no pool and so does not enter mBombList.
bool PropCtrl::IsBombType(E_PropType type) {
  using enum E_PropType;
  return type == Bomb_line || type == Bomb_cross || type == Bomb_Circle || type == Bomb_list;
}

// The chance is drawn first, so it is drawn for a new fruit even when no box is left.
void PropCtrl::CheckGeneratePropBox() {
  if (!Happens(kBoxChance) || mBoxLeftNum < 1) return;
  --mBoxLeftNum;
  GeneratePropByType(E_PropType::Box, FruitItemCtrl::RandomSpawnPoint());
}

// For "101_5" the code is 101 and the chance 5, filed under the fruit type of 101. The map must be
// empty beforehand, as after Reset: an entry left from an earlier table counts as a repeat and
// throws.
void PropCtrl::GeneratePropDropData(std::string_view strDropProp) {
  constexpr std::string_view kCell = "prop drops";
  for (const CodePair entry : ParseCodePairs(kCell, strDropProp)) {
    const bool isNew = propDropInfo.emplace(FruitTypeOf(entry.code), entry).second;
    if (!isNew) ThrowBadCell(kCell, strDropProp, "names a fruit type twice");
  }
}

// Entries are drawn independently, so one call can drop several magic props or none. Magic has a
// pool, which is why the result is used without a null check.
void PropCtrl::CheckGeneratePropDropItem() {
  for (const auto& [type, entry] : propDropInfo) {
    if (!Happens(entry.amount)) continue;
    PropItem* magic = GeneratePropByType(E_PropType::Magic, FruitItemCtrl::RandomSpawnPoint());
    magic->As<PropMagicItem>()->RefreshSprite(entry.code);
  }
}
