/*
 * Sets off a bomb and merges pairs of line bombs. TriggerBegin leads through the base class to
 * TriggerBegin_Effects, which plays sound and burst and passes the bomb's own position to
 * TriggerIn. TriggerIn collects what lies in the blast area through Gather, hands it to the game's
 * routines and ends with TriggerEnd, which recycles a board bomb. Merging is a separate path: a
 * collision sends both bombs through MoveAct, and the partner's arrival makes the cross bomb.
 */
#include "game/props/BombItem.h"

#include "engine/tween/Tween.h"
#include "foundation/sound/AudioManager.h"
#include "game/App.h"
#include "game/E_AudioType.h"
#include "game/barriers/BarrierItemCtrl.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/level/GameCtrl.h"
#include "game/level/GameData.h"
#include "game/pools/E_EasyPollType.h"
#include "game/props/PropCtrl.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/themes/Theme.h"

using namespace engine;

namespace {

// Passed to ScoreDirty whatever number of fruits the blast hits.
constexpr int kScoredGroupSize = 8;
constexpr float kPushMargin = 0.5f;
constexpr float kPushImpulse = 1000;
constexpr float kMergeTime = 0.2f;
constexpr float kMergeScale = 0.85f;

/// Empty for a bomb that does not lie on the board.
std::string_view BurstOf(E_PropType type) {
  switch (type) {
    case E_PropType::Bomb_line: return E_EasyPollType::Particle_BombLine;
    case E_PropType::Bomb_list: return E_EasyPollType::Particle_BombList;
    case E_PropType::Bomb_cross: return E_EasyPollType::Particle_BombCross;
    default: return {};
  }
}

// Compares addresses, so a piece counts as held only when it is the very same object.
template <class List>
bool Holds(const List& list, const typename List::value_type& piece) {
  return std::ranges::any_of(list, [&](const auto& other) { return other.get() == piece.get(); });
}

// The direction is normalized, so distance does not matter: a fruit 3 to the right of the centre
// gets (1000, 0), as does one 1 to the right.
void PushAway(const FruitList& fruits, Vec3 center) {
  for (const FruitItem* fruit : fruits) {
    fruit->object().Get<Body>()->AddImpulse(Normalized(fruit->position() - center) * kPushImpulse);
  }
}

}  // namespace

void BombItem::Describe(Fields<BombItem>& fields) {
  fields.Inherit<PropItem>()
      .Add("bombArea_line", &BombItem::bombArea_line)
      .Add("bombArea_list", &BombItem::bombArea_list)
      .Add("bombArea_radius", &BombItem::bombArea_radius);
}

// The base call runs the blast of a board bomb up to its recycling, so nothing after it should
// rely on the bomb still being on the board.
void BombItem::TriggerBegin(Callback<> /*callBack*/) {
  PropItem::TriggerBegin();
  App::GameData().ScoreDirty(kScoredGroupSize);
}

void BombItem::TriggerBegin_Effects() {
  const std::string_view burst = BurstOf(propType);
  if (burst.empty()) return;
  App::AudioManager().Play(propType == E_PropType::Bomb_cross ? E_AudioType::BombCross : E_AudioType::BombLine, 1,
                           true);
  PlayBurst(burst, transform().position());
  TriggerIn(transform().position(), kChainDelay);
}

// The list type is taken from what the circle query returns, so one body serves fruits, bombs and
// barriers. The shapes may overlap, hence the check before each piece is added.
template <class Source, class InRectangle, class InCircle>
auto BombItem::Gather(const Source& source, InRectangle inRectangle, InCircle inCircle, Vec3 center,
                      float margin) const {
  decltype((source.*inCircle)(center, margin)) all;
  const auto add = [&all](const auto& found) {
    for (const auto& piece : found) {
      if (!Holds(all, piece)) all.push_back(piece);
    }
  };
  // A size is tested before the margin is added; otherwise a shape left out with 0 would come back
  // as one of the margin's size. A half size of (4, 0.5) with margin 0.5 searches (4.5, 1).
  for (const Vec2 halfSize : {bombArea_line, bombArea_list}) {
    if (halfSize.x > 0) add((source.*inRectangle)(center, halfSize + margin));
  }
  if (bombArea_radius > 0) add((source.*inCircle)(center, bombArea_radius + margin));
  return all;
}

void BombItem::TriggerIn(Vec3 posCenter, float deltaTime) {
  GameCtrl& game = App::GameCtrl();
  const auto fruitsWithin = [&](float margin) {
    return Gather(App::FruitItemCtrl(), &FruitItemCtrl::GetAllFruitWithinRectangle,
                  &FruitItemCtrl::GetAllFruitWithinCircle, posCenter, margin);
  };
  FruitList fruits = fruitsWithin(0);
  FruitItemCtrl::SortByOriginPos(fruits, posCenter);

  // The volley that ends a level throws the fruits that it clears, and reaches nothing else.
  FruitList pushed = fruits;
  PropCtrl::Props bombs;
  BarrierList barriers;
  if (!game.isBombState) {
    pushed = fruitsWithin(kPushMargin);
    // The grown area also contains the fruits to be cleared; taking them out leaves the ring
    // around the blast.
    std::erase_if(pushed, [&](const FruitRef& fruit) { return Holds(fruits, fruit); });
    bombs =
        Gather(App::PropCtrl(), &PropCtrl::GetAllBombItemWithinRectangle, &PropCtrl::GetAllPropWithinCircle, posCenter);
    barriers = Gather(App::BarrierItemCtrl(), &BarrierItemCtrl::GetAllBarrierFragileItemWithinRectangle,
                      &BarrierItemCtrl::GetAllBarrierFragileItemWithinCircle, posCenter);
  }

  PushAway(pushed, posCenter);
  // The theme hosts the routines, because this bomb goes back to its pool at the end of the method
  // while they may still be running.
  const Ref<Theme> theme = App::NodeRecordCtrl().theme;
  for (const FruitRef& fruit : fruits) theme->StartRoutine(game.PutGroupInOrder({fruit}, 1));
  if (!bombs.empty()) theme->StartRoutine(game.HandleBombItem(theme, std::move(bombs), deltaTime));
  game.BarrierFragileHited(barriers);
  TriggerEnd();
}

// If both bombs report the contact, the first report marks both dead and the second returns here,
// so a pair merges once.
void BombItem::OnCollisionEnter(Collider& other) {
  if (isDie() || !IsCanSynthesis(other)) return;
  PropItem& partner = *other.object().Get<PropItem>();
  const Vec3 middle = (transform().position() + partner.transform().position()) / 2.0f;
  MoveAct(*this, middle);
  // The callback goes with one of the two flights, so that a pair yields a single cross bomb.
  MoveAct(partner, middle,
          {&partner, [middle] { App::PropCtrl().GeneratePropByType(GetSynthesisPropType(), middle); }});
}

bool BombItem::IsCanSynthesis(const Collider& other) const {
  if (!App::PropCtrl().isEnableSynthesisBigBomb || propType != E_PropType::Bomb_line) return false;
  const PropItem* partner = other.object().Get<PropItem>();
  return partner && !partner->isDie() && partner->propType == propType;
}

// Being dead hides the bomb from the blast queries while it flies; the trigger and zero gravity
// keep contacts and falling from disturbing the tween. RecycleProp undoes these settings before
// the object is pooled.
void BombItem::MoveAct(PropItem& target, Vec3 posTarget, Callback<> callback) {
  SceneObject& bomb = target.object();
  target.setIsDie(true);
  bomb.Get<Collider>()->setIsTrigger(true);
  bomb.Get<Body>()->setGravityScale(0);
  const auto arrive = [&target, callback] {
    callback();
    App::PropCtrl().RecycleProp(target);
  };
  tween::Sequence(bomb)
      .Append(tween::Move(bomb, posTarget, kMergeTime).Ease(Ease::InOutSine))
      .Join(tween::Scale(bomb, kMergeScale, kMergeTime))
      .OnComplete({&target, arrive});
}
