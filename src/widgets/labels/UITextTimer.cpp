/*
 * Counts seconds down while not paused and writes what is left into a label. StartTimer sets both
 * the total and the time left, OnUpdate takes off each frame's time, and reaching zero pauses the
 * timer and raises the finish event. It runs without a label too.
 */
#include "widgets/labels/UITextTimer.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/ui/Text.h"

using namespace engine;

void UITextTimer::Describe(Fields<UITextTimer>& fields) {
  fields.Add("textLabel", &UITextTimer::textLabel)
      .Add("finishLabelString", &UITextTimer::finishLabelString, "never shown")
      .Add("timeType", &UITextTimer::timeType)
      .Add("timerTag", &UITextTimer::timerTag)
      .Add("timer", &UITextTimer::timer)
      .Add("targetTimer", &UITextTimer::targetTimer)
      .Add("isPause", &UITextTimer::isPause)
      .Add("finishEvents", &UITextTimer::finishEvents)
      .Add("activeAtStart", &UITextTimer::activeAtStart)
      .Method("StopTimer", &UITextTimer::StopTimer)
      .Method("OnFinishTimer", &UITextTimer::OnFinishTimer);
}

UITextTimer* UITextTimer::Find(const SceneObject& root, std::string_view tag) {
  const auto timers = root.GetAllInChildren<UITextTimer>();
  const auto found = std::ranges::find(timers, tag, &UITextTimer::timerTag);
  return found == timers.end() ? nullptr : *found;
}

void UITextTimer::OnCreate() {
  if (!textLabel) textLabel = object().Get<Text>();
  // Follows the label lookup, though the first text is written by OnUpdate.
  if (activeAtStart) StartTimer(targetTimer);
}

void UITextTimer::StartTimer(float timeSecond, std::string_view finishText, std::string_view tag) {
  if (!tag.empty()) timerTag = tag;
  if (!finishText.empty()) finishLabelString = finishText;
  timer = targetTimer = timeSecond;
  isPause = false;
}

void UITextTimer::StopTimer(bool forceTrigger) {
  // Paused before the event is raised, so that a listener may call StartTimer and have the new
  // countdown keep running.
  isPause = true;
  if (forceTrigger) OnFinishTimer();
}

// A total of 0 counts as finished, which also avoids dividing by it. The clamp covers the last
// frame, which may take `timer` below zero.
float UITextTimer::getPercentage() const { return targetTimer > 0 ? Clamp01(1 - timer / targetTimer) : 1; }

void UITextTimer::OnUpdate() {
  if (isPause) return;
  timer -= Time().delta();
  // Returns before the text is written, so a time of zero or less is not formatted.
  if (timer <= 0) return StopTimer(true);
  if (textLabel) textLabel->setText(FormatTime());
}

std::string UITextTimer::FormatTime() const {
  // Drops the fraction after wrapping: 3725 s gives 1 hour, 2 minutes and 5 seconds. Hours wrap at
  // 24, so 90000 s gives 1 hour.
  const auto count = [this](double unit, double wrap) { return static_cast<int>(std::fmod(timer / unit, wrap)); };
  const int hours = count(3600, 24);
  const int minutes = count(60, 60);
  const int seconds = count(1, 60);
  switch (timeType) {
    case TIMER_TYPE::INTER: return fmt::format("{:.0f}", std::nearbyint(timer));
    // Cut off rather than rounded, so 99.5% gone still reads 99%.
    case TIMER_TYPE::PERCENTAGE: return fmt::format("{}%", static_cast<int>(getPercentage() * 100));
    case TIMER_TYPE::TIMER_MINUTE: return fmt::format("{:02}:{:02}", hours, minutes);
    case TIMER_TYPE::TIMER_SECOND: return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    case TIMER_TYPE::TIMER_MINUTE_SECOND: return fmt::format("{}:{:02}", hours * 60 + minutes, seconds);
    case TIMER_TYPE::TIMER_MS:
      return fmt::format("{:02}:{:02}:{:02}:{:03}", hours, minutes, seconds, count(0.001, 1000));
  }
  return {};
}
