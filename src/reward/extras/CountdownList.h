#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// A row that counts down to the end of a time-limited extra.
class CountdownRow : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<CountdownRow>& fields);

  /// Counts down to that time.
  void Init(std::int64_t inTimeEnd);
  /// Counts down the whole seconds of a span. With none, the row is over at once.
  void Refresh(int timeMillisecondsSpan);

  /// Milliseconds since 1970 UTC; also what the extra is known by.
  std::int64_t timeEnd = 0;
  bool isOverTime = false;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;
  void RefreshTime(int timeCur);
  virtual void OnBtnClick(engine::SceneObject& trsTarget) = 0;

  engine::Ref<engine::Text> txtLetTime;
  engine::Ref<engine::Image> imgBar;
  /// Seconds left, and the last whole second shown.
  float mTimeSpan = 0;
  int preTime = -1;
};

/// A block of count-down rows, its children. It drops those that are over, and hides when none is left.
class CountdownList : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<CountdownList>& fields);

 protected:
  /// Leaves `itemList` with that many rows, for the caller to fill.
  void Resize(int count);

  std::vector<engine::Ref<CountdownRow>> itemList;

 private:
  void OnUpdate() override;
  void CheckActive() { object().SetActive(!itemList.empty()); }
  /// Takes an extra out of the saved record.
  virtual void Forget(std::int64_t timeEnd) = 0;
  /// Once in a frame in which rows went.
  virtual void OnRowsGone() {}

  engine::Ref<engine::SceneObject> cloneItem;
};
