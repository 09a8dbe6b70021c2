/*
 * Keeps a juice order's counts in step as drops arrive: with 8 of 10 held, 5 more drops give 10
 * held, 0 left and a completed order.
 */
#include "game/level/S_TaskInfo.h"

#include "game/level/GameCtrl.h"

// An order that needs nothing reports 0 instead of dividing by zero.
float S_TaskInfo::PG() const { return needNum > 0 ? static_cast<float>(ownNum) / static_cast<float>(needNum) : 0; }

void S_TaskInfo::OwnNumDirty(int offset) {
  if (ownNum >= needNum) return;
  ownNum = std::min(needNum, ownNum + offset);
  leftNum = needNum - ownNum;
  isComplete = leftNum <= 0;
}

engine::Color S_TaskInfo::colorWater() const { return GameCtrl::GetColorByType(FruitTypeOf(typeId)); }

engine::Color S_TaskInfo::colorSurface() const { return GameCtrl::GetColorSurfaceByType(FruitTypeOf(typeId)); }
