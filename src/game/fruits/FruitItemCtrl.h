#pragma once

#include <string_view>
#include <vector>

#include "game/fruits/ByKind.h"
#include "game/fruits/FruitItem.h"

/// The level's fruit mix and the records of the fruits on the board: it makes fruits, removes them and finds them.
class FruitItemCtrl final : public engine::Object {
 public:
  static FruitItemCtrl& I() { return engine::Single<FruitItemCtrl>(); }

  // The mix and the records (FruitItemCtrl.cpp)

  /// Forgets the mix and every fruit.
  void Reset();
  /// Reads a mix of codes and weights such as "101_30,203_10". Throws Error for a malformed one.
  void GenerateFruitData(std::string_view strFruit);
  int fruitTotalRate() const { return mFruitTotalRate; }
  /// The last entry of the mix with that type; all zero when there is none.
  S_FruitInfo GetFruitInfoByType(int type) const;
  static S_FruitInfo GetFruitInfo(int typeId) { return S_FruitInfo::Of(typeId); }

  /// A point near the spawn area, at most `spread` from it each way.
  static engine::Vec3 RandomSpawnPoint(engine::Vec2 spread = {1, 1});
  /// Drops a fruit of the mix from the spawn area.
  void GenerateFruitItem();
  /// Makes and counts a fruit of the code that the text holds.
  FruitItem& GenerateFruitItem(std::string_view strName, engine::Vec3 posTarget);
  /// Draws a kind, and counts the fruit that GenerateFruitItemByInfo will make of it.
  S_FruitInfo GetFruitInfoRandom();
  FruitItem& GenerateFruitItemByInfo(S_FruitInfo info, engine::Vec3 posW);
  /// A recorded fruit from the pool, not yet placed.
  FruitItem& GetTargetByInfo(S_FruitInfo info);

  /// Takes the fruit off the board: it shrinks and goes back to its pool. Nothing happens to one that is off already.
  void PutTarget(FruitItem& fruit);
  /// Takes the fruit out of the live ones.
  void PutTargetLife(FruitItem& fruit);
  void AddToRecord(int typeId, FruitItem& fruit);
  void RemoveFromRecord(int typeId, FruitItem& fruit);
  /// Turns a fruit on the board into a live one of another kind.
  void Convert(FruitItem& fruit, int typeId);

  // Queries (FruitQueries.cpp). Dead fruits count until they are put, unless a query says "live".

  /// The fruit, then those of its kind that touch it through live ones. Empty for an object that is no fruit.
  FruitList GetTargetGroup(engine::SceneObject& goTarget) const;
  /// The live fruits that reach into an area; `rect` holds half its width and height.
  FruitList GetAllFruitWithinRectangle(engine::Vec2 pos, engine::Vec2 rect) const;
  FruitList GetAllFruitWithinCircle(engine::Vec3 pos, float radius) const;
  FruitList GetAllFruit() const { return fruitArr.Joined(); }
  const ByKind<FruitRef>& GetAllFruitLife() const { return fruitLifeArr; }
  FruitList GetTargetGroupByType(int typeId) const { return fruitArr.Of(typeId); }
  /// The fruits of one of the mix's kinds that is on the board; empty when none is.
  FruitList GetTargetGroupByRandomType() const;
  /// Null only when no fruit lives.
  FruitItem* GetRandomFruitItemLife() const;
  /// Up to `num` live fruits that are not of the kind `exitTypeId`.
  FruitList GetRandomFruitItemsLifeSpecified(int num, int exitTypeId) const;
  /// Shares the places of the fruits out so that each kind has one patch.
  ByKind<engine::Vec3> GetAllFruitPosBySort() const;
  /// Nearest first.
  static void SortByOriginPos(FruitList& group, engine::Vec3 posOrigin);
  /// The place of the leftmost fruit.
  static engine::Vec3 GetOriginPos(const FruitList& group);
  /// The lowest fruit; null when there is none.
  FruitItem* GetYMinFruitItem() const;
  /// Fruits spread over the board, in random order.
  FruitList GetAllBombPointFruitItem() const;

  /// The fruits on the board, and those drawn but not yet made.
  int fruitNum = 0;
  /// How many more there is room for below `fruitNumMax`.
  int fruitNumNeed = 0;
  int fruitNumMax = 0;
  /// The mix.
  std::vector<S_FruitInfo> fruitInfo;
  /// From the loading of a mix until the orders are complete.
  bool isEnable = false;
  /// The kinds in the order in which the pool first gave them.
  std::vector<int> typeIdArr;

 private:
  void Count(int change);

  int mFruitTotalRate = 0;
  ByKind<FruitRef> fruitArr;
  ByKind<FruitRef> fruitLifeArr;
};
