/*
 * Checks the stored level table against its generator, then walks through it as the game would
 * load it. One test initialises the levels in order and carries the sets of kinds met and marked
 * from each level to the next, so its checks hold only when going upwards from level 0. The last
 * test lets the bot cross the end of the table and looks at the progress that stays saved.
 */
#include <set>

#include "app_support/GameTest.h"
#include "engine/assets/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/tables/ConfigManager.h"
#include "game/App.h"
#include "game/barriers/BarrierItemCtrl.h"
#include "game/barriers/BarrierKinds.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/level/GameCtrl.h"
#include "game/level/GameData.h"
#include "game/save/DataManager.h"
#include "game/themes/ThemeCtrl.h"
#include "levels/Generator.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::Ge;
using testing::IsSubsetOf;
using testing::SizeIs;

/// The first level has three kinds but only one mark: the other two get theirs with their first order.
constexpr std::array kMarkedLate{301, 101};

using LevelTable = GameTest;

// The comparison sits inside EXPECT_TRUE so that a mismatch prints the hint instead of both whole
// tables.
TEST_F(LevelTable, IsWhatThePlanMakes) {
  EXPECT_TRUE(ReadResource("tables/CSVLevel.csv") == levels::MakeLevelTable()) << "run zefaro-levels";
}

TEST_F(LevelTable, EveryLevelCanBeServedAndBringsItsFruitsInOneByOne) {
  EnterGame();
  // The late kinds start out as known, so meeting them in a mix without an order calls for no
  // mark.
  std::set<int> known(kMarkedLate.begin(), kMarkedLate.end()), marked, themes, scrolling;
  std::set<const Sprite*> backdrops;
  GameCtrl& game = App::GameCtrl();
  for (int level = 0, lastTheme = -1; level < GameData::mMaxLv; ++level) {
    SCOPED_TRACE(level);
    ASSERT_TRUE(App::ConfigManager().GetTargetLevelConfig(level));
    game.InitGame(level);
    // exchange hands back the theme of the level before, so neighbours must differ; the starting
    // -1 lets level 0 pass.
    EXPECT_NE(std::exchange(lastTheme, game.themeIndex), game.themeIndex);
    themes.insert(game.themeIndex);
    if (App::ThemeCtrl().isOwnNextPos) scrolling.insert(game.themeIndex);
    backdrops.insert(Find("themeRoot").Child(0)->Find("backdrop")->Get<SpriteRenderer>()->sprite());

    std::set<int> mix, mixTypes, ordered, orderedTypes;
    for (const S_FruitInfo& entry : App::FruitItemCtrl().fruitInfo) {
      mix.insert(entry.typeId());
      EXPECT_TRUE(mixTypes.insert(entry.type).second) << "two kinds of one colour";
      const bool isFirstMet = known.insert(entry.typeId()).second;
      // This holds one way only: a kind new to the mix must be marked, but a marked kind need not
      // be new.
      EXPECT_TRUE(!isFirstMet || App::ThemeCtrl().IsShowNewTag(entry.typeId()));
    }
    for (const S_TaskInfo& order : game.taskInfo) {
      EXPECT_TRUE(ordered.insert(order.typeId).second);
      orderedTypes.insert(FruitTypeOf(order.typeId));
      // Here the mark must agree both ways: shown with a kind's first order, gone from the second
      // on.
      EXPECT_EQ(App::ThemeCtrl().IsShowNewTag(order.typeId), marked.insert(order.typeId).second);
    }
    EXPECT_THAT(ordered, IsSubsetOf(mix));

    for (BarrierFragileBase* barrier : App::BarrierItemCtrl().GetAllBarrierFragileItem()) {
      if (const auto* juicer = barrier->As<BarrierJuicer>()) {
        EXPECT_THAT(ordered, Contains(juicer->juicerTypeId));
      } else if (barrier->As<ItemUnshelled>()) {
        // The fruit in a shell is read from its sprite's name and compared by type, not by exact
        // kind.
        const Sprite& held = *barrier->object().Find("fruit")->Get<SpriteRenderer>()->sprite();
        EXPECT_THAT(orderedTypes, Contains(FruitTypeOf(ParseFruitCode("shell", held.shortName()))));
      }
    }
  }
  EXPECT_THAT(marked, SizeIs(Ge(15)));
  EXPECT_THAT(themes, SizeIs(Ge(24)));
  EXPECT_THAT(scrolling, SizeIs(Ge(4)));
  EXPECT_THAT(backdrops, SizeIs(Ge(5)));
}

TEST_F(LevelTable, TheLastLevelLeadsBackToTheFirstAndStaysReached) {
  constexpr int kLast = GameData::mMaxLv - 1;
  StartLevel(kLast);
  App::DataManager().setLv(kLast);
  bot.PassLevel();
  bot.ReachBoard();
  EXPECT_EQ(App::GameData().lv(), 0);
  EXPECT_EQ(App::GameCtrl().themeIndex, App::ConfigManager().GetTargetLevelConfig(0)->themeId);
  EXPECT_GT(App::DataManager().GetStarByLv(kLast), 0);
  bot.PassLevel();
  // Passing level 0 afterwards must not pull the saved level back from kLast.
  EXPECT_EQ(App::DataManager().Lv(), kLast);
}

}  // namespace
