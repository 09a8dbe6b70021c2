/*
 * Starts levels from table rows and theme templates written by the tests, and checks the board,
 * orders, cups, customers and view that result. Resources have to be written before EnterGame,
 * which EnterWithRows calls last. Level 0 is kept sound so that the game can open on it, and the
 * rows of a test follow as levels 1 and up. StartLevel then jumps to the level under test.
 */
#include "app_support/GameTest.h"
#include "engine/render/Camera.h"
#include "game/App.h"
#include "game/barriers/BarrierItemCtrl.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/level/GameCtrl.h"
#include "game/save/DataManager.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/themes/Theme.h"
#include "harness/Levels.h"
#include "widgets/sprites/BhvAtlasFrame.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

float CameraY() { return App::NodeRecordCtrl().mainCam->transform().position().y; }

class LevelSetUp : public GameTest {
 protected:
  /// Enters a game whose first level is sound, and whose further ones are these.
  void EnterWithRows(std::string_view rows) {
    // The empty line after the header is part of the table's layout. Level 0 orders nine apple
    // drops and has a mix of apples only, which sets it apart from tests whose own levels use
    // lemons.
    WriteResource("tables/CSVLevel.csv",
                  fmt::format("id,themeId,juiceInfo,fruits,magicBottle\n\n0,1,501_9,501_1,\n{}", rows));
    EnterGame();
  }
};

TEST_F(LevelSetUp, ABadRowIsReportedWithItsLevelAndCellAndHarmsNeitherTheSaveNorTheNextLevel) {
  const struct {
    const char* row;
    const char* cell;
  } cases[] = {
      {"1,501,501_1,", "juiceInfo"},
      {"1,,501_1,", "juiceInfo"},
      {"1,\"101_1,201_1,301_1,401_1\",501_1,", "juiceInfo"},
      {"1,501_9,777_1,", "fruits"},
      {"1,501_9,501_1,501_x", "magicBottle"},
      {"404,501_9,501_1,", "theme_404"},
      {"901,\"501_9,301_9\",501_1,", "cupPointList"},
  };
  // Theme 901 has a single cup, so the two orders of its row cannot be placed, though each is
  // valid in itself.
  WriteResource("templates/themes/theme_901.xml",
                R"(<object name="own" include="themes/Base"><Theme cupPointList="@stall/OneCup"/></object>)");
  std::string rows;
  // The rows share the id 1 and are still reached as levels 1 to 7, so a level is found by its
  // place in the table and not by its id.
  for (const auto& bad : cases) rows += fmt::format("1,{}\n", bad.row);
  EnterWithRows(rows);

  int level = 0;
  for (const auto& bad : cases) {
    harness::StartLevel(++level);
    Wait(0.3f);
    // One fault for each bad level: it must name the level and the cell, and the ones before it
    // have been taken already. The short wait gives the start time to report.
    EXPECT_THAT(TakeFaults(), ElementsAre(AllOf(HasSubstr(fmt::format("level {}", level)), HasSubstr(bad.cell))));
  }
  EXPECT_EQ(App::DataManager().Lv(), 0);
  harness::StartLevel(0);
  bot.PassLevel();
}

TEST_F(LevelSetUp, AMixThatWeighsNothingFillsTheBoardWithItsFirstKind) {
  EnterWithRows("1,1,301_9,\"301_0,501_0\",\n");
  harness::StartLevel(1);
  Wait(1);
  // With weights of 0 and 0 the first kind takes the whole draw, so the forty fruits are lemons
  // and no apple appears.
  EXPECT_THAT(App::FruitItemCtrl().GetTargetGroupByType(kLemon), SizeIs(40));
  EXPECT_THAT(App::FruitItemCtrl().GetAllFruit(), SizeIs(40));
}

TEST_F(LevelSetUp, ALevelWithoutARowIsPlayedFromTheEditorsThemeOfItsNumber) {
  WriteResource("templates/editor/theme_150.xml", R"(<object name="own" include="themes/Base">
      <Theme juiceInfo="301_7,101_3" fruits="301_1" juicer="301_2" initFruitNum="44"/></object>)");
  EnterWithRows("");
  harness::StartLevel(150);
  Wait(1);
  // The table has no row 150, so orders and mix come from the template's own attributes. Its two
  // orders light two cups and leave the third off, and the board gets 40 fruits although
  // initFruitNum says 44.
  EXPECT_EQ(App::GameCtrl().GetTaskInfoByTypeId(kLemon).needNum, 7);
  EXPECT_THAT(App::FruitItemCtrl().GetTargetGroupByType(kLemon), SizeIs(40));
  EXPECT_THAT(App::BarrierItemCtrl().barrierDropList(), testing::Not(IsEmpty()));
  EXPECT_TRUE(App::NodeRecordCtrl().cupRoot->Child(1)->activeSelf());
  EXPECT_FALSE(App::NodeRecordCtrl().cupRoot->Child(2)->activeSelf());
}

TEST_F(LevelSetUp, ANewLevelInheritsNothingOfAFillOrAClearingAndBringsAnotherCustomer) {
  EnterWithRows("1,1,301_9,301_1,\n");
  bot.PlayUntil("a tap", [] { return Score() > 0; });
  for (int i = 0; i < 2; ++i) {
    // The second start comes 0.3 s after the first and cuts its fill short. Fruits of that fill,
    // or apples of level 0, would spoil the count of 40 lemons.
    harness::StartLevel(1);
    Wait(0.3f);
  }
  Wait(6);
  EXPECT_THAT(App::FruitItemCtrl().GetTargetGroupByType(kLemon), SizeIs(40));
  EXPECT_THAT(PropsOnBoard(), IsEmpty());
  EXPECT_EQ(Score(), 0);
  ExpectBooksToAgree();

  const SceneObject &here = Find("customer0"), &gone = Find("customer1");
  EXPECT_FLOAT_EQ(here.transform().position().x, 0);
  EXPECT_FLOAT_EQ(gone.transform().position().x, -7.65f);
  // The customer who has left and the one who has come must not share a picture.
  EXPECT_NE(here.Get<BhvAtlasFrame>()->index(), gone.Get<BhvAtlasFrame>()->index());
}

TEST_F(LevelSetUp, TheViewFollowsTheFruitsDownThroughEveryBreachedRowInWhateverOrderTheyBroke) {
  WriteResource("templates/themes/theme_900.xml", R"(<object name="own" include="themes/Base">
      <object name="container"><Container points="0,-21; 5.2,-21"/></object>
      <object name="posMin" position="0,-22"/>
      <object name="barriers">
        <object name="upper" include="barriers/IceRow" position="0,-5"/>
        <object name="lower" include="barriers/IceRow" position="0,-13"><BarrierGroup isLastPoint="true"/></object>
      </object></object>)");
  EnterWithRows("1,900,501_99,501_1,\n");
  // Both orders run on the same level. With the lower row broken first, the view must still end at
  // the bottom once the upper one goes, and not stop at the row that broke last.
  for (const auto& rows : {std::array{"upper", "lower"}, std::array{"lower", "upper"}}) {
    harness::StartLevel(1);
    Wait(3);
    EXPECT_EQ(CameraY(), 0);

    for (const char* row : rows) {
      for (const char* ice : {"ice1", "ice2"}) Find(row).Find(ice)->Get<BarrierFragileBase>()->HandleDie();
    }
    Wait(6);
    EXPECT_THAT(App::BarrierItemCtrl().GetAllBarrierFragileItem(), IsEmpty()) << rows[0] << " first";
    EXPECT_FLOAT_EQ(CameraY(), -15) << rows[0] << " first";
    // The cups travel with the camera, so that they stay in view at the bottom of the shaft. The
    // next level has to bring the camera back to 0.
    EXPECT_FLOAT_EQ(App::NodeRecordCtrl().cupRoot->transform().position().y, -15);
    harness::StartLevel(0);
    EXPECT_EQ(CameraY(), 0);
  }
}

TEST_F(LevelSetUp, AThemeStandsOnThePropShelfOnATallScreenToo) {
  // The new size takes effect through the restart, so it is set first. Half of 2340 pixels at 100
  // to a unit puts the lower edge at -11.7, and the shelf 3.6 above it at -8.1.
  config.screen = {1080, 2340};
  Restart();
  EnterWithRows("");
  EXPECT_NEAR(App::NodeRecordCtrl().theme->posMin->transform().position().y, -11.7f + 3.6f, 0.001f);
}

}  // namespace
