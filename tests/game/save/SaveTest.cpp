/*
 * Checks that the player's progress and the day record survive restarts, odd stored values and
 * changes of date. PlayerSave works through the DataManager singleton and the stored JSON text;
 * DayRecord moves the start time and the time zone, then asks TimeRecord what day it takes it to
 * be. Changes reach the store only when saved, so a test saves before Restart() whatever it wants
 * to find again.
 */
#include <cstdlib>
#include <ctime>
#include <limits>

#include <fmt/format.h>

#include "engine/storage/Preferences.h"
#include "foundation/save/SaveManager.h"
#include "game/save/DataManager.h"
#include "game/save/TimeRecord.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace testing;
using namespace std::chrono_literals;

namespace {

class PlayerSave : public EngineTest {
 protected:
  // Loading during registration puts the save in place before a test reads it, after a restart as
  // well.
  void Register(TypeRegistry&) override { Data().Init(); }
  static DataManager& Data() { return DataManager::Instance(); }
};

TEST_F(PlayerSave, ProgressAndTheBestStarsOutliveARestart) {
  Data().setLv(7);
  Data().setRoleExp(49);
  Data().setFirstWithdraw(1);
  Data().PropDirty(E_PropType::Bomb_Circle, 3);
  Data().PropDirty(E_PropType::Bomb_Circle, -1);
  // The best result is kept and not the latest: 1, then 3, then 2 leaves 3.
  for (const int stars : {1, 3, 2}) Data().LvStarLevelDirty(6, stars);
  Data().CheckSave();
  Restart();

  // Compared as text, so the key names and their order are part of what is checked; renaming a
  // field would lose it from existing saves.
  EXPECT_EQ(
      Prefs().GetString("GAMEDataSave"),
      R"({"propData":{"keys":["prop_Bomb_Circle"],"values":[2]},"levelStarRecord":{"keys":["star_6"],"values":[3]},)"
      R"("firstRBGain":1,"firstWithdraw":0,"lv":7,"preLv":0,"roleExp":49,"isFirstGame":true})");
  EXPECT_EQ(Data().GetPropNumByType(E_PropType::Bomb_Circle), 2);
  EXPECT_FALSE(Data().IsCanUseProp(E_PropType::Knife));
  // Experience of 49 gives level 8 and 50 gives 9, which pins the exact threshold.
  EXPECT_EQ(Data().roleLv(), 8);
  Data().setRoleExp(50);
  EXPECT_EQ(Data().roleLv(), 9);
}

TEST_F(PlayerSave, AnEditedSaveIsTakenAsItStands) {
  Prefs().SetString("GAMEDataSave", R"({"preLv":900,"roleExp":-1,"propData":{"keys":["prop_Knife"],"values":[-2]},
                                        "levelStarRecord":{"keys":["star_0"],"values":[9]}})");
  Restart();
  EXPECT_EQ(Data().preLv(), 900);
  EXPECT_EQ(Data().roleExp(), -1);
  EXPECT_EQ(Data().GetPropNumByType(E_PropType::Knife), -2) << "a count below 0 is one that the game itself keeps";
  EXPECT_FALSE(Data().IsCanUseProp(E_PropType::Knife));
  EXPECT_EQ(Data().GetStarByLv(0), 9);
}

TEST_F(PlayerSave, CountsAtTheTopOfIntTakeTheNextGain) {
  constexpr int kTop = std::numeric_limits<int>::max();
  Prefs().SetString("GAMEDataSave",
                    fmt::format(R"({{"roleExp":{0},"propData":{{"keys":["prop_Knife"],"values":[{0}]}}}})", kTop));
  Restart();
  // One more on the highest int would overflow, so loading has to leave room for a gain.
  Data().PropDirty(E_PropType::Knife, 1);
  EXPECT_TRUE(Data().IsCanUseProp(E_PropType::Knife));
  // The sum is formed here as an int, so it too relies on the loaded value having been lowered.
  Data().setRoleExp(Data().roleExp() + 2);  // as a passed level does
  EXPECT_EQ(Data().roleLv(), 30);
}

TEST_F(PlayerSave, ARecordIsMendedAsItStandsAndNotAsItWasLastWritten) {
  DataSave save;
  save.propData["prop_Knife"] = 1;
  // Writes a knife that is then removed in memory. If mending started from the written text, the
  // knife would return and the box be lost.
  SaveManager::Instance().SaveAsJson(save);
  save.propData.Remove("prop_Knife");
  save.propData["prop_Box"] = std::numeric_limits<int>::max();
  save.BringIntoRange();
  EXPECT_FALSE(save.propData.Contains("prop_Knife"));
  EXPECT_THAT(save.propData.Get("prop_Box"), AllOf(Gt(0), Lt(std::numeric_limits<int>::max() / 2)));
}

TEST_F(PlayerSave, ASecondStartUpLosesNoUnwrittenChange) {
  Data().Save();
  Data().setLv(3);
  // A repeated Init must not reload the stored save over the level set just before.
  Data().Init();
  EXPECT_EQ(Data().Lv(), 3);
}

/// Eight hours east of Greenwich, where the tests' start at 10:00 UTC is 18:00.
class DayRecord : public EngineTest {
 protected:
  DayRecord() {
    if (const char* zone = std::getenv("TZ")) formerZone = zone;
    // POSIX zone strings count westwards, so -8 means eight hours ahead of UTC. The C library
    // takes up the change through tzset.
    setenv("TZ", "CST-8", true);
    tzset();
  }
  ~DayRecord() override {
    // The environment belongs to the whole process, so later tests need the former zone back. A
    // variable that was absent is removed, not set to an empty string.
    formerZone ? setenv("TZ", formerZone->c_str(), true) : unsetenv("TZ");
    tzset();
  }

  /// Whether a start that long after the one before is the first of its day.
  bool StartAfter(std::chrono::milliseconds time) {
    // The record is saved before the clock moves, so that the next start has the previous one to
    // compare with. Steps add up, each counting from the last start.
    TimeRecord::I().CheckSave();
    *config.startUtcMillis += time.count();
    Restart();
    TimeRecord::I().Init();
    return TimeRecord::I().isFirstLoginToday();
  }

  /// Starts on a day record as the profile holds it.
  static TimeRecord& StartWith(const std::string& record) {
    Prefs().SetString("TimeRecordTimeData", record);
    TimeRecord& day = TimeRecord::I();
    day.Init();
    return day;
  }

  std::optional<std::string> formerZone;
};

TEST_F(DayRecord, ANewDayIsALaterLocalDate) {
  EXPECT_TRUE(StartAfter(0h));
  // From 18:00 this reaches 23:59, still the same date; two minutes more make it 00:01 on the
  // next.
  EXPECT_FALSE(StartAfter(5h + 59min));
  EXPECT_TRUE(StartAfter(2min));
  EXPECT_FALSE(StartAfter(23h));
  // Two days back is a different date but an earlier one, so it does not count, and gameDays stays
  // at 1.
  EXPECT_FALSE(StartAfter(-48h));
  EXPECT_EQ(TimeRecord::I().data().gameDays, 1);
}

TEST_F(DayRecord, TheNextSignInOpensAtLocalMidnight) {
  StartAfter(0h);
  EXPECT_EQ(TimeRecord::I().GetSignState(0), E_SignState::Signing);
  TimeRecord::I().SignDirty();
  EXPECT_EQ(TimeRecord::I().GetSignState(0), E_SignState::Signed);
  EXPECT_EQ(TimeRecord::I().GetSignState(1), E_SignState::NoSign);
  // At 23:59 the next sign-in is still closed, and the one minute that follows opens it at exactly
  // 00:00.
  StartAfter(5h + 59min);
  EXPECT_EQ(TimeRecord::I().GetSignState(1), E_SignState::NoSign);
  StartAfter(1min);
  EXPECT_EQ(TimeRecord::I().GetSignState(1), E_SignState::Signing);
  EXPECT_EQ(TimeRecord::I().GetSignState(7), E_SignState::SignOver);
}

TEST_F(DayRecord, AnEditedRecordAtTheEndsOfItsTypesStillCountsTheDays) {
  // Shifting the highest stamp east, or the lowest west, to local time would leave the 64-bit
  // range. Each is therefore paired with the zone that pushes it outwards.
  constexpr auto kTopStamp = std::numeric_limits<std::int64_t>::max();
  constexpr auto kBottomStamp = std::numeric_limits<std::int64_t>::min();
  constexpr int kTop = std::numeric_limits<int>::max();

  EXPECT_FALSE(StartWith(fmt::format(R"({{"lastGameTime":{}}})", kTopStamp)).isFirstLoginToday())
      << "a start after this one, as with a clock turned back";
  setenv("TZ", "EST5", true);  // west of Greenwich, where a local time is below its stamp
  tzset();
  EXPECT_TRUE(StartWith(fmt::format(R"({{"lastGameTime":{}}})", kBottomStamp)).isFirstLoginToday());

  // The old stamp makes this start a new day, so the count at the top of int is due for one more
  // and must not turn negative.
  EXPECT_GT(StartWith(fmt::format(R"({{"lastGameTime":0,"gameDays":{}}})", kTop)).data().gameDays, 0);
  TimeRecord& day = StartWith(fmt::format(R"({{"signDays":{}}})", kTop));
  day.SignDirty();
  EXPECT_EQ(day.GetSignState(TimeRecord::signMaxDay), E_SignState::Signed);
}

}  // namespace
