#pragma once

#include "widgets/index/UISwitchChild.h"

/// A row of slots of which some are filled. It widens with the number of slots.
class UIAmountBar final : public engine::Component {
 public:
  static void Describe(engine::Fields<UIAmountBar>& fields);

  int maxCount() const { return _maxCount; }
  void setMaxCount(int count);
  int curCount() const { return _curCount; }
  void setCurCount(int count);
  /// These two show a count without storing it.
  void UpdateMaxCountChange(int count);
  void UpdateCurCountChange(int count);
  /// The world position of a slot.
  engine::Vec3 GetChildPosition(int index) const;

  engine::Ref<UISwitchChild> amountSwitchChild;
  engine::Ref<UISwitchChild> indexSwitchChild;
  float minWidth = 100;
  /// Added for each slot.
  float offsetWidth = 40;
  int maxCountLimit = 10;

 private:
  int _maxCount = 10;
  int _curCount = 10;
};
