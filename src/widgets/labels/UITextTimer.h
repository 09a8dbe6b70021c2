#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

/// A label that counts down, and raises an event when the time is up. It then keeps its last text.
class UITextTimer final : public engine::Behaviour {
 public:
  enum class TIMER_TYPE {
    INTER,                // 3725
    PERCENTAGE,           // 40%, of the time that has gone
    TIMER_MINUTE,         // 01:02
    TIMER_SECOND,         // 01:02:05
    TIMER_MINUTE_SECOND,  // 62:05
    TIMER_MS,             // 01:02:05:250
  };

  static void Describe(engine::Fields<UITextTimer>& fields);

  /// The first timer with this tag on the object or its active descendants; null when there is none.
  static UITextTimer* Find(const engine::SceneObject& root, std::string_view tag);

  /// An empty text or tag leaves the one it has.
  void StartTimer(float timeSecond, std::string_view finishText = {}, std::string_view tag = {});
  void StopTimer(bool forceTrigger = false);
  void OnFinishTimer() { finishEvents.Invoke(); }
  /// The share of the time that has gone, from 0 to 1.
  float getPercentage() const;

  /// The text on the same object, when not set.
  engine::Ref<engine::Text> textLabel;
  TIMER_TYPE timeType = TIMER_TYPE::TIMER_SECOND;
  std::string timerTag;
  float timer = 0;           ///< seconds left
  float targetTimer = 9.9f;  ///< seconds in all
  bool isPause = true;
  engine::Event<> finishEvents;
  bool activeAtStart = false;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  std::string FormatTime() const;

  std::string finishLabelString;
};
