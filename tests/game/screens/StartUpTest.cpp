/*
 * Enters the game, restarts it with the clock moved forward, and checks what the next start
 * changes and what it keeps. ComeBackAfter shifts the configured start time between two runs, so
 * the stocks of props, the day's red bag count and the level to resume at all have to come from
 * the saved records.
 */
#include <array>

#include "ScreenTest.h"
#include "game/App.h"
#include "game/level/GameData.h"
#include "game/save/DataManager.h"
#include "reward/economy/FRBDataManager.h"

using namespace std::chrono_literals;
using RBSDKWrapper::FRBDataManager;
using testing::ElementsAre;

namespace {

class StartUp : public ScreenTest {
 protected:
  // Expected lists follow this order, so kProps[3] and the fourth stock both mean Bomb_Circle.
  static constexpr std::array kProps{E_PropType::Rainbow, E_PropType::Position, E_PropType::Knife,
                                     E_PropType::Bomb_Circle};

  void ComeBackAfter(std::chrono::milliseconds time) {
    Step(2);  // the records are written once a frame
    *config.startUtcMillis += time.count();
    Restart();
    EnterGame();
  }

  static std::vector<int> Stocks() {
    std::vector<int> stocks;
    for (const E_PropType type : kProps) stocks.push_back(App::DataManager().GetPropNumByType(type));
    return stocks;
  }
};

TEST_F(StartUp, OnlyTheFirstOfADayTopsLowStocksUpAndClearsTheDaysRedBags) {
  EnterGame();
  ASSERT_THAT(Stocks(), ElementsAre(3, 3, 3, 3));
  // Takes the stocks from 3, 3, 3, 3 to 0, 2, 3, 7, which puts two of them below 3.
  App::DataManager().PropDirty(kProps[0], -3);
  App::DataManager().PropDirty(kProps[1], -1);
  App::DataManager().PropDirty(kProps[3], +4);
  FRBDataManager::I().setRbGainNums(1);

  ComeBackAfter(1min);
  EXPECT_THAT(Stocks(), ElementsAre(0, 2, 3, 7));
  EXPECT_EQ(FRBDataManager::I().rbGainNums(), 1);
  ComeBackAfter(24h);
  // A stock below 3 gains 3, so 0 becomes 3 and 2 becomes 5, while 3 and 7 stay.
  EXPECT_THAT(Stocks(), ElementsAre(3, 5, 3, 7));
  EXPECT_EQ(FRBDataManager::I().rbGainNums(), 0);
}

TEST_F(StartUp, TheLastLevelLeadsToTheFirstButIsStillTheOneToResumeAt) {
  EnterGame();
  // Levels count from 0: the first step leads from 198 to 199, the second wraps to 0.
  App::GameData().setLv(198);
  App::GameData().NextLv();
  App::GameData().NextLv();
  EXPECT_EQ(App::GameData().lv(), 0);
  EXPECT_EQ(App::DataManager().GetStarByLv(199), 1);
  Step(2);
  Restart();
  Launch();
  Step(2);
  // The wrap to 0 does not survive the restart, and the player resumes at 199.
  EXPECT_EQ(App::GameData().lv(), 199);
}

}  // namespace
