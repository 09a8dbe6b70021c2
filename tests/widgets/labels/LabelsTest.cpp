/*
 * Rolls numbers and runs countdowns on labels, then compares the text frame by frame or after a
 * wait. A roll is started with ScrollTo or a target value, moves by a share of the remaining gap
 * and reports its arrival through scrollEndEvent; a forced value skips the movement. Formatting is
 * also checked directly, as rounding decides what a label shows near a limit.
 */
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "widgets/WidgetTest.h"
#include "widgets/labels/UIRollNumber.h"
#include "widgets/labels/UITextTimer.h"

using namespace engine;

namespace {

using Labels = WidgetTest;
using Type = UIRollNumber::VALUE_TYPE;

TEST_F(Labels, ANumberClosesATenthOfTheGapEachFrameAndArrivesOnce) {
  auto& roll = Place<UIRollNumber>("<Text/><UIRollNumber/>");
  int arrivals = 0;
  roll.scrollEndEvent.Add(Counting(arrivals));
  roll.setTargetValue(100);
  // From 0 to 100 the steps are 10, then 9 of the remaining 90, then 8.1 of 81, which leaves 27.1
  // shown as 27.
  for (const char* shown : {"10", "19", "27"}) {
    Step();
    EXPECT_EQ(roll.textLabel->text(), shown);
  }
  Wait(3);
  EXPECT_EQ(roll.textLabel->text(), "100");
  EXPECT_EQ(arrivals, 1);
}

TEST_F(Labels, ARollEndsOnTheExactTargetHoweverLarge) {
  // Closing a tenth of the gap comes near the target without reaching it, so the roll has to
  // finish by taking the target itself; 59.9 seconds would still read 00:59.
  for (const auto& [type, target, shown] :
       {std::tuple{Type::FIXED_2, 88888.5f, "88888.50"}, {Type::TIMER, 60, "01:00"}}) {
    auto& roll = Place<UIRollNumber>("<Text/><UIRollNumber/>");
    roll.valueType = type;
    roll.ScrollTo(target);
    Wait(5);
    EXPECT_EQ(roll.textLabel->text(), shown);
  }
}

TEST_F(Labels, TheLastStepOfARollShowsTheTargetAndNotTheValueJustShortOfIt) {
  // 3456 coins are 0.3456 yuan: a step that arrives a tenth of a cent short would read 0.34.
  for (const auto& [type, target, shown] :
       {std::tuple{Type::FIXED_2, 0.3456f, "0.35元"}, {Type::INTEGER, 3.5f, "4元"}, {Type::TIMER, 60.0f, "01:00元"}}) {
    auto& roll = Place<UIRollNumber>(R"(<Text/><UIRollNumber formatTemplate="{{0}}元"/>)");
    roll.valueType = type;
    std::string shownOnArrival;
    // The text is captured inside the event, because a label corrected a frame later would look
    // right after the wait.
    roll.scrollEndEvent.Add(Callback<>(kNoOwner, [&] { shownOnArrival = roll.textLabel->text(); }));
    roll.ScrollTo(target);
    Wait(3);
    EXPECT_EQ(shownOnArrival, shown);
  }
}

TEST_F(Labels, AWaitIsMadeOnceAndAForcedValueShowsAtOnce) {
  auto& roll = Place<UIRollNumber>(
      R"(<Text value="-"/><UIRollNumber playAtStart="false" runWaitTimer="1" showPlusSymbol="true" formatTemplate="¥{{0}}/{{0}}"/>)");
  const Text& label = *roll.object().Get<Text>();
  roll.ScrollTo(5);
  Wait(0.9f);
  // A second target during the wait does not start the wait again: the label moves 1.1 seconds
  // after the first call, where a restarted wait would last until 1.9.
  roll.ScrollTo(500);
  EXPECT_EQ(label.text(), "-");
  Wait(0.2f);
  EXPECT_NE(label.text(), "-");

  int arrivals = 0;
  roll.scrollEndEvent.Add(Counting(arrivals));
  // The plus sign goes before the whole template and is left out below zero, and both placeholders
  // are filled.
  for (const auto& [value, shown] : {std::pair{-5, "¥-5/-5"}, {0, "+¥0/0"}}) {
    roll.ForceSetValue(value);
    EXPECT_EQ(label.text(), shown);
    // A forced value reports its arrival after the wait of 1 second, and a newer one starts that
    // wait afresh. So 0.6 seconds after the second value nothing has been reported, and after 1.1
    // there is one report, not two.
    Wait(0.6f);
  }
  EXPECT_EQ(arrivals, 0);
  Wait(0.5f);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(Labels, NumbersAreWrittenInTheirFormats) {
  // Halves go to the even neighbour, so 2.5 gives 2, 3.5 gives 4 and 12.5 percent gives 12. A
  // small negative loses its sign. Shortening starts at 9999, negative values are written out, and
  // numbers too large for the letters change to an exponent.
  const std::tuple<Type, float, const char*> cases[] = {
      {Type::INTEGER, 2.5f, "2"},           {Type::INTEGER, 3.5f, "4"},
      {Type::INTEGER, -0.2f, "0"},          {Type::INTEGER, 9999999, "9999999"},
      {Type::INTEGER, 1e7f, "1E+07"},       {Type::PERCENTAGE, 0.125f, "12%"},
      {Type::KMBT_FIXED2, 9998, "9998"},    {Type::KMBT_FIXED2, 9999, "10.0K"},
      {Type::KMBT_FIXED2, 1e12f, "1.0T"},   {Type::KMBT_FIXED2, 1.5e15f, "1.5E15"},
      {Type::KMBT_FIXED2, -2e4f, "-20000"}, {Type::TIMER_FULL, 3725, "1:02:05"},
  };
  for (const auto& [type, value, text] : cases) EXPECT_EQ(UIRollNumber::Format(value, type), text);
}

TEST_F(Labels, ASliderRollsToo) {
  auto& roll = Place<UIRollCustom>(R"(<Slider/><UIRollCustom compType="Slider"/>)");
  roll.ScrollTo(0.5f);
  // One frame covers a tenth of the way to 0.5.
  Step();
  EXPECT_NEAR(roll.object().Get<Slider>()->value(), 0.05f, 1e-4f);
}

TEST_F(Labels, ACountdownIsWrittenInItsFormat) {
  const std::pair<const char*, const char*> cases[] = {
      {"INTER", "3725"},
      {"PERCENTAGE", "0%"},
      {"TIMER_MINUTE", "01:02"},
      {"TIMER_SECOND", "01:02:05"},
      {"TIMER_MINUTE_SECOND", "62:05"},
      {"TIMER_MS", "01:02:05:005"},
  };
  for (const auto& [type, shown] : cases) {
    auto& timer = Place<UITextTimer>(fmt::format(R"(<Text/><UITextTimer timeType="{}"/>)", type));
    // The added frame is used up by Step, which leaves 3725.0055 seconds, or 1:02:05. The half
    // millisecond keeps a small float error from changing the 005. The type also serves as the
    // timer's name, by which Find must return this very timer.
    timer.StartTimer(3725.0055f + kFrame, "", type);
    Step();
    EXPECT_EQ(timer.textLabel->text(), shown);
    EXPECT_EQ(UITextTimer::Find(canvas(), type), &timer);
  }
}

TEST_F(Labels, ACountdownFinishesOnceAndKeepsItsLastText) {
  auto& timer = Place<UITextTimer>(R"(<Text/><UITextTimer activeAtStart="true" targetTimer="1"/>)");
  int finishes = 0;
  timer.finishEvents.Add(Counting(finishes));
  Wait(0.75f);
  // The share counts time gone by and not time left.
  EXPECT_NEAR(timer.getPercentage(), 0.75f, 0.001f);
  // The wait runs well past the end, so a second finish or a cleared text would show.
  Wait(2);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(timer.textLabel->text(), "00:00:00");
}

}  // namespace
