#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "game/barriers/BarrierFragileBase.h"
#include "game/level/CodePairs.h"

using BarrierList = std::vector<engine::Ref<BarrierFragileBase>>;

/// The barriers of the level: it counts them, drops new ones among the fruits, and finds those that are hit.
class BarrierItemCtrl final : public engine::Object {
 public:
  static BarrierItemCtrl& I() { return engine::Single<BarrierItemCtrl>(); }

  void Reset();
  /// Adds one kind's drop table: fruit codes and chances in percent, such as "101_3". Throws Error for a malformed one.
  void GenerateBarrierDropData(E_BarrierType type, std::string_view strDropProp);
  /// Takes over the barriers of a theme that has just been loaded.
  void Init();

  /// After each new fruit: gives every entry of the drop table its chance, and drops a red bag when one is due.
  void CheckGenerateBarrierDropItem();
  /// Hits, once each, the barriers that one of a cleared group's places comes within `radius` of.
  void CheckFragileItemBroken(const std::vector<engine::Vec3>& groupFruit, float radius);

  /// The barriers on the board, in hierarchy order.
  BarrierList GetAllBarrierFragileItem() const;
  /// Those that reach into an area; `rect` holds half its width and height.
  BarrierList GetAllBarrierFragileItemWithinRectangle(engine::Vec2 pos, engine::Vec2 rect) const;
  BarrierList GetAllBarrierFragileItemWithinCircle(engine::Vec3 pos, float radius) const;

  /// The magic and juicer barriers that were dropped and still exist.
  const BarrierList& barrierDropList() const { return mBarrierDropList; }
  /// Returns a dropped barrier to its pool.
  void Recycle(BarrierFragileBase& barrier);
  void RecycleAll();

  std::vector<engine::Ref<BarrierGroup>> barrierGroups;
  /// The theme's own barriers, less all that have broken. Dropped ones are not counted in, so it may fall below 0.
  int barrierNum = 0;
  /// A red bag lies on the board.
  bool isOwnBarrierRedBag = false;
  /// A red bag broke, and its window has not closed yet.
  bool isBrokenRB = false;
  /// The player's level when the last red bag dropped.
  int lastLv_redBag = 0;

 private:
  static constexpr int kFavouredDrops = 2;

  void CheckDropMagic(CodePair entry);
  void CheckDropJuicer(CodePair entry);
  void CheckDropRedBag();

  std::vector<std::pair<E_BarrierType, std::vector<CodePair>>> barrierDropInfo;
  BarrierList mBarrierDropList;
  int mRedBagLeftNum = 0;
  int mJuiceLeftNum = kFavouredDrops;
  int mMagicLeftNum = kFavouredDrops;
};
