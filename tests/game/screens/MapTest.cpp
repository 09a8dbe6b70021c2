/*
 * Checks the level map: which slots it has, how each one looks, where it scrolls to and what a tap
 * or the back button starts. Stored levels count from zero and slots from one, so level 9 belongs
 * to slot 10, and the tests add one wherever they go from a level to its slot. The helpers find a
 * slot by the number on its label, then read its parts by path.
 */
#include "game/map/Map.h"

#include <limits>

#include "ScreenTest.h"
#include "engine/audio/Mixer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/App.h"
#include "game/level/GameCtrl.h"
#include "game/level/GameData.h"
#include "game/map/LvItem.h"
#include "game/save/DataManager.h"
#include "game/windows/UIPassLvPopUp.h"
#include "harness/Windows.h"
#include "widgets/index/UIFrameIndex.h"

using namespace engine;
using namespace testing;

namespace {

class LevelMap : public ScreenTest {
 protected:
  // Takes a level counted from zero. The second of waiting lets the map finish its scroll, so that
  // slots can be tapped.
  void OpenAt(int highestLevel) {
    App::DataManager().setLv(highestLevel);
    harness::ShowWindow("Map");
    Wait(1);
  }

  /// The slot that shows this number.
  static SceneObject& Slot(int number) {
    for (LvItem* slot : Single<World>().FindComponents<LvItem>()) {
      if (slot->object().GetInChildren<Text>()->text() == std::to_string(number)) return slot->object();
    }
    throw Error(fmt::format("no slot {}", number));
  }

  /// The slot's picture, and what shows of its new fruit.
  struct Look {
    int face;
    bool fruit;
    bool lock;
    bool operator==(const Look&) const = default;
  };
  static Look LookOf(int number) {
    SceneObject& slot = Slot(number);
    return {slot.Find("btnLv/face")->Get<UIFrameIndex>()->index(), slot.Find("newFruit")->activeInHierarchy(),
            slot.Find("newFruit/lock")->activeInHierarchy()};
  }

  // Unlike Slot, this asks that the slot be active and answers false where Slot would throw, which
  // makes it fit for checking that a number is absent.
  static bool HasSlot(int number) {
    return std::ranges::any_of(Single<World>().FindComponents<LvItem>(), [number](LvItem* slot) {
      return slot->object().activeInHierarchy() &&
             slot->object().GetInChildren<Text>()->text() == std::to_string(number);
    });
  }

  static ScrollView& Journey() { return *Seen("Map/journey")->Get<ScrollView>(); }

  // A star is lit when its picture is at frame 1, so this counts those and leaves out the rest.
  static int StarsOf(int number) {
    return static_cast<int>(
        std::ranges::count(Slot(number).Find("stars")->GetAllInChildren<UIFrameIndex>(), 1, &UIFrameIndex::index));
  }
};

TEST_F(LevelMap, OpensWithTheHighestLevelMarkedAndInReach) {
  StartLevel(0);
  // Both ends of the map are here, 0 and 199, and 3 comes last so that the map must also travel
  // back from its far end.
  for (const int level : {0, 9, 10, 14, 127, 199, 3}) {
    SCOPED_TRACE(level);
    OpenAt(level);
    SceneObject& slot = Slot(level + 1);
    EXPECT_EQ(Seen("Map/marker"), slot.Find("marker"));
    EXPECT_TRUE(ScriptedPointer::Reaches(*slot.Find("btnLv")));
    Press("Map/btnBack");
    EXPECT_FALSE(Seen("UITaskTipPopUp")) << "the level in play was started again";
  }
}

TEST_F(LevelMap, EndsWithThePackageOfTheLastLevel) {
  StartLevel(0);
  OpenAt(199);
  EXPECT_TRUE(HasSlot(200));
  EXPECT_FALSE(HasSlot(201));
}

TEST_F(LevelMap, AnEditedLevelReachedStillHasItsSlot) {
  // Levels outside 0 to 199 are brought to the nearer end: -4 gives slot 1 and 500 gives slot 200.
  // The largest int is tried because adding one to it for the slot number would overflow.
  for (const auto& [stored, reached] : {std::pair{-4, 0}, {500, 199}, {std::numeric_limits<int>::max(), 199}}) {
    SCOPED_TRACE(stored);
    Prefs().SetString("GAMEDataSave", fmt::format(R"({{"lv":{}}})", stored));
    // The save is edited behind the game's back, so the program has to start again to read it.
    Restart();
    StartLevel(0);
    harness::ShowWindow("Map");
    Wait(1);
    EXPECT_EQ(Seen("Map/marker"), Slot(reached + 1).Find("marker"));
    EXPECT_EQ(TextOf("Map/trsScoreRoot/level/txtLv"), std::to_string(reached + 1));
  }
}

TEST_F(LevelMap, OpeningSailsFromWhereTheMapWasToTheLevelReached) {
  StartLevel(0);
  OpenAt(0);
  const float start = Journey().verticalNormalizedPosition();
  Press("Map/btnBack");

  App::DataManager().setLv(199);
  harness::ShowWindow("Map");
  Step();
  EXPECT_NEAR(Journey().verticalNormalizedPosition(), start, 0.1f) << "a frame into a voyage of the whole map";
  const Vec2 middle = ScriptedPointer::CenterOf(*Seen("Map/journey"));
  // A drag in the middle of the voyage must not strand the map: a second later slot 200 is within
  // reach all the same.
  pointer.Drag(middle, middle + Vec2{0, 300}, 3);
  Wait(1);
  EXPECT_TRUE(ScriptedPointer::Reaches(*Slot(200).Find("btnLv")));
}

TEST_F(LevelMap, APassedLevelCanBePlayedAgainAndALockedOneCannot) {
  StartLevel(0);
  // Level 1 is given two stars, and slot 2 shows them.
  App::DataManager().LvStarLevelDirty(1, 2);
  OpenAt(2);
  EXPECT_EQ(StarsOf(2), 2);
  EXPECT_EQ(StarsOf(3), 0);

  Audio().TakePlayed();
  // With level 2 reached, slot 3 is the current one and slot 4 the first that is locked.
  pointer.Tap(*Slot(4).Find("btnLv"));
  EXPECT_THAT(TextsOnScreen(), Contains("关卡尚未解锁,请多多游戏哦"));
  EXPECT_THAT(Audio().TakePlayed(), IsEmpty()) << "a locked level has only its toast";
  EXPECT_TRUE(IsOpen<Map>());

  pointer.Tap(*Slot(2).Find("btnLv"));
  EXPECT_FALSE(IsOpen<Map>());
  // Playing an old level again changes the level in play to 1 and leaves the highest one reached
  // at 2.
  EXPECT_EQ(App::GameData().lv(), 1);
  EXPECT_EQ(App::DataManager().Lv(), 2);
}

TEST_F(LevelMap, ASlotShowsWhetherItIsPassedCurrentOrLockedAndLocksOnlyANewFruit) {
  // Frames of the slot's picture. With level 3 reached, slot 4 is current, those before it are
  // passed and those after it locked.
  constexpr int kCurrent = 0, kPassed = 1, kLocked = 2;
  StartLevel(0);
  OpenAt(3);
  // Levels 1, 4 and 7 bring a new fruit; 5 does not.
  for (const auto& [number, look] : {std::pair{1, Look{kPassed, true, false}},
                                     {4, Look{kCurrent, true, false}},
                                     {5, Look{kLocked, false, false}},
                                     {7, Look{kLocked, true, true}}}) {
    EXPECT_EQ(LookOf(number), look) << number;
  }
  Press("Map/btnBack");

  OpenAt(7);
  // Slot 7 had a lock over its fruit when the map was opened at 3. Now that 8 is current, the lock
  // must be gone and the fruit still there.
  EXPECT_EQ(LookOf(7), (Look{kPassed, true, false})) << "a slot that was locked, shown again";
}

TEST_F(LevelMap, GoingBackAfterAPassedLevelStartsTheNext) {
  StartBoard({.orders = "501_2"});
  Tap(*LayRow(kApple, 2).front());
  bot.LeaveWindowsUntil("the stars", IsOpen<UIPassLvPopUp>);
  Wait(2);
  PressAndWait("btnHome");
  // The detour through the settings window must not make the map forget that a level was passed.
  PressAndWait("Map/btnHeader");
  PressAndWait("UIUserSetting/btnClose");
  PressAndWait("Map/btnBack");
  EXPECT_FALSE(IsOpen<Map>());
  EXPECT_FALSE(App::GameCtrl().isTaskComplete);
  EXPECT_EQ(App::GameData().lv(), 1);
}

}  // namespace
