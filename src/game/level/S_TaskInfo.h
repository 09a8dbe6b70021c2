#pragma once

#include "engine/core/Math.h"

/// One juice order: so many drops of one fruit kind. All zero, it stands for no order.
struct S_TaskInfo {
  S_TaskInfo() = default;
  S_TaskInfo(int typeId, int needNum, int ownNum)
      : leftNum(needNum - ownNum), typeId(typeId), needNum(needNum), ownNum(ownNum) {}

  /// The share of the order that is met.
  float PG() const;
  /// Adds drops; those beyond the need are lost.
  void OwnNumDirty(int offset);

  engine::Color colorWater() const;
  engine::Color colorSurface() const;

  bool isComplete = false;
  int leftNum = 0;
  int typeId = 0;
  int needNum = 0;
  int ownNum = 0;
};
