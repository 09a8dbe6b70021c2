/*
 * Lets the bot play the puzzle from a new save, first through ten levels with all four hand-held
 * props, then through two forced logins. The game is read through App after a calm pause, since
 * effects still running would change score and board during the check. ExpectBooksToAgree closes
 * each level, and a restart at the end shows that level, stars and stock were saved.
 */
#include <set>

#include "app_support/GameTest.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Json.h"
#include "engine/scene/Scenes.h"
#include "game/App.h"
#include "game/E_AudioType.h"
#include "game/level/GameData.h"
#include "game/props/PropCtrl.h"
#include "game/save/DataManager.h"
#include "reward/hub/RBManager.h"
#include "sandbox/Sandbox.h"

namespace {

using namespace engine;
using enum E_PropType;
using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::IsSupersetOf;
using testing::Le;

// The order decides what is used where: Position on level 3, Bomb_Circle on 4, Rainbow on 5, and
// Knife from 6 to 9.
constexpr std::array kHandHeld{Position, Bomb_Circle, Rainbow, Knife};
constexpr int kLevels = 10;
/// Long enough for the last effect to have played.
constexpr float kCalm = 3;

// Reads the stocks in the order of kHandHeld, so two lists can be compared as a whole.
std::vector<int> Stock() {
  std::vector<int> stock;
  for (const E_PropType type : kHandHeld) stock.push_back(App::DataManager().GetPropNumByType(type));
  return stock;
}

std::vector<int> Stars() {
  std::vector<int> stars;
  for (int level = 0; level < kLevels; ++level) stars.push_back(App::DataManager().GetStarByLv(level));
  return stars;
}

using PuzzleJourney = GameTest;

TEST_F(PuzzleJourney, ANewPlayerPassesTenLevelsWithEveryPropAndResumesAfterARestart) {
  Launch();
  std::set<E_PropType> metOnBoard;
  for (int level = 0; level < kLevels; ++level) {
    SCOPED_TRACE(level);
    bot.ReachBoard();
    ASSERT_EQ(App::GameData().lv(), level);
    // The fourth knife is one more than a day's ration, and is bought with a video.
    if (level >= 3) bot.UseProp(level < 6 ? kHandHeld[level - 3] : Knife);
    Wait(kCalm);

    bot.PlayUntil("the next level", [&] {
      // Collected inside the goal because it is asked during play; a prop that appears and is used
      // up within a level would be missed afterwards.
      for (const E_PropType type : PropsOnBoard()) metOnBoard.insert(type);
      return App::GameData().lv() > level;
    });
    Wait(kCalm);
    ExpectBooksToAgree();
  }
  EXPECT_THAT(metOnBoard, IsSupersetOf({Bomb_line, Bomb_list, Bomb_cross, Box}));
  EXPECT_THAT(Audio().TakePlayed(), IsSupersetOf({E_AudioType::PropPosition, E_AudioType::PropBombCircleBomb,
                                                  E_AudioType::PropRainbow, E_AudioType::PropKnife}));
  const std::vector<int> stars = Stars(), stock = Stock();
  EXPECT_THAT(stars, Each(AllOf(Ge(1), Le(3))));
  // A stock of 3 less one use gives 2, the upper bound here.
  EXPECT_THAT(stock, Each(AllOf(Ge(1), Le(2))));

  Restart();
  Launch();
  bot.ReachBoard();
  // Levels count from 0, so after ten passes the player stands at 10.
  EXPECT_EQ(App::GameData().lv(), kLevels);
  EXPECT_EQ(Stars(), stars);
  EXPECT_EQ(Stock(), stock);
}

TEST_F(PuzzleJourney, EachForcedLoginLeadsThroughTheLoadingScreenBackIntoAWorkingGame) {
  Launch();
  for (int level = 0; level < 2; ++level) {
    // Waits for a score, so that the login interrupts a level in progress and the later check for
    // 0 means something.
    bot.PlayUntil("some score", [] { return Score() > 0 && App::GameData().lv() == App::DataManager().preLv(); });
    sandbox::Push("com.rumo.ILoginCallBack", "onReLogin", Json::array({"请重新登录"}));
    bot.LeaveWindowsUntil("the loading screen", [] { return Single<Scenes>().currentName() == "Loading"; });
    EXPECT_FALSE(RBSDKWrapper::RBManager::I().IsWeChatLogin());

    bot.ReachBoard();
    // The login keeps the level but starts it afresh, with no score.
    EXPECT_EQ(App::GameData().lv(), level);
    EXPECT_EQ(Score(), 0);
    bot.UseProp(Rainbow);
    // Passing the level proves that the game still works, and raises the level that the next round
    // expects.
    bot.PassLevel();
    Wait(kCalm);
    ExpectBooksToAgree();
  }
}

}  // namespace
