#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "game/level/CodePairs.h"
#include "game/props/PropItem.h"

namespace engine {
class Atlas;
struct Sprite;
}  // namespace engine

/// Makes the props that lie on the board, knows which there are, and takes them back.
class PropCtrl final : public engine::Object {
 public:
  using Props = std::vector<engine::Ref<PropItem>>;

  static PropCtrl& I() { return engine::Single<PropCtrl>(); }

  /// Readies it for a level.
  void Init();
  /// Forgets the level's props; their objects are left alone.
  void Reset();

  /// In the order in which they were made.
  const Props& propList() const { return mPropList; }
  const Props& bombList() const { return mBombList; }
  int propNum() const { return static_cast<int>(mPropList.size()); }

  /// A new board prop, not yet placed; null for a hand-held kind.
  PropItem* GeneratePropByType(E_PropType propType);
  /// A new board prop among the fruits.
  PropItem* GeneratePropByType(E_PropType propType, engine::Vec3 pos);
  /// Sends a board prop back to its pool, and arms a hand-held one again.
  void RecycleProp(PropItem& propItem);
  void RecycleAll();

  /// The bombs, not in use, that reach into an area. `rect` holds half the width and half the height.
  Props GetAllBombItemWithinRectangle(engine::Vec2 pos, engine::Vec2 rect) const;
  Props GetAllPropWithinCircle(engine::Vec3 pos, float radius) const;
  /// The props that are not in use, and where they are.
  Props IdleProps() const;
  std::vector<engine::Vec3> GetPropPosList() const;

  static bool IsBombType(E_PropType type);
  /// The picture of a hand-held prop; null for any other kind.
  static const engine::Sprite* GetSpriteByType(const engine::Atlas& atlas, E_PropType type);
  /// The HUD button of a hand-held prop; null for any other kind.
  static engine::Ref<engine::SceneObject> ButtonOf(E_PropType type);
  /// The point of the board that lies under that button.
  static engine::Vec3 ButtonInWorld(E_PropType type);

  /// Flies a box's prize from the board to its button, where it fires. It is kept when the button is busy or hidden.
  void GeneratePropByBox(E_PropType type, engine::Vec3 posBegin, const engine::Atlas& spriteAtlasProp);
  /// Flies `count` props from a point of the HUD to their button; each is added to the stock as it arrives.
  void FlyToButton(E_PropType type, engine::Vec3 posBegin, const engine::Atlas& spriteAtlasProp, int count);

  /// After each new fruit: now and then a box drops with it, at most two a level.
  void CheckGeneratePropBox();
  /// Reads the magic drop table: pairs of fruit code and chance in percent, as "101_5,203_10". Throws Error for a
  /// malformed one.
  void GeneratePropDropData(std::string_view strDropProp);
  /// Gives each entry of that table its chance to drop a magic prop.
  void CheckGeneratePropDropItem();

  /// Whether two line bombs that touch become a cross bomb.
  bool isEnableSynthesisBigBomb = true;

 private:
  static constexpr int kBoxesPerLevel = 2;

  /// Lays a glow on a prize in flight.
  void BindParticle(engine::SceneObject& goCur, int cur, int max);
  void DeliverPrize(E_PropType type, engine::SceneObject& item);

  Props mPropList;
  Props mBombList;
  int mBoxLeftNum = kBoxesPerLevel;
  std::map<int, CodePair> propDropInfo;  // by fruit type
};
