#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

/// A fruit code is `type` * 100 + `id`: the type gives the colour of the juice, the id one of its fruits.
inline constexpr int kCodesPerFruitType = 100;
constexpr int FruitTypeOf(int typeId) { return typeId / kCodesPerFruitType; }

/// One entry of a level's fruit mix.
struct S_FruitInfo {
  static constexpr int kDefaultRate = 10;

  static S_FruitInfo Of(int typeId, int rate = kDefaultRate) {
    return {FruitTypeOf(typeId), typeId % kCodesPerFruitType, rate};
  }

  int typeId() const { return type * kCodesPerFruitType + id; }
  engine::Color aimColor() const;

  int type = 0;
  int id = 0;
  /// Its weight in the mix.
  int rate = 0;
};

/// A fruit on the board.
class FruitItem final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<FruitItem>& fields);

  /// Makes it a live fruit of that kind.
  void Init(S_FruitInfo info);
  S_FruitInfo fruitInfo() const { return mFruitInfo; }

  /// A dead fruit is waiting for its turn to burst: it glows, and can no longer be tapped or blasted.
  bool isDie() const { return mIsDie; }
  void setIsDie(bool isDie);
  void ShowHitState(bool isHit);
  void RefreshSpriteFrame();

  engine::Vec3 position() const { return transform().position(); }

  /// The colour of its burst and its juice.
  engine::Color curC;
  int typeId = -1;
  float diameter = 1.1f;

 private:
  friend class FruitRef;
  friend class FruitItemCtrl;

  bool mIsDie = false;
  S_FruitInfo mFruitInfo;
  /// How often it has left the board.
  unsigned departures = 0;
};

/// Holds a fruit over time. It reads as null once the fruit has left the board, even if its pool has handed it out
/// again.
class FruitRef {
 public:
  FruitRef() = default;
  FruitRef(FruitItem& fruit) : fruit(fruit), departures(fruit.departures) {}

  FruitItem* get() const { return fruit && fruit->departures == departures ? fruit.get() : nullptr; }
  operator FruitItem*() const { return get(); }
  FruitItem& operator*() const { return *engine::Ref<FruitItem>(get()); }
  FruitItem* operator->() const { return &**this; }

 private:
  engine::Ref<FruitItem> fruit;
  unsigned departures = 0;
};

using FruitList = std::vector<FruitRef>;
