/*
 * Brings a test to a board that takes taps, on a level of the table or on one written for the
 * test, then places, taps and removes pieces there. Both ways in go through EnterGame and end with
 * the bot reaching the board. ExpectBooksToAgree can then compare the controllers' records with
 * the objects in the scene.
 */
#include "app_support/GameTest.h"

#include "engine/render/Camera.h"
#include "foundation/pools/BhvEasyPool.h"
#include "game/App.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/level/GameData.h"
#include "game/pools/EasyPoolMgr.h"
#include "game/props/PropCtrl.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/themes/Theme.h"
#include "harness/Levels.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using testing::UnorderedElementsAreArray;

namespace {

// Names both the theme file and the themeId in the table, which have to match.
constexpr int kOwnTheme = 900;
constexpr float kRestingHeight = 0.66f;
constexpr float kFruitPitch = 1.12f;

template <class T, class List>
std::vector<T*> Pointers(const List& list) {
  return {list.begin(), list.end()};
}

}  // namespace

// Login comes before the scene is launched, since the loading screen is passed over.
void GameTest::EnterGame() {
  auto& rewards = RBSDKWrapper::RBManager::I();
  App::Init();
  rewards.RefreshIBUState();
  rewards.WxLogin(nullptr, nullptr);
  Step(2);
  rewards.GetHbModel();
  App::RBManagerInit();
  Launch("UIGame");
  Step();
}

void GameTest::StartLevel(int level) {
  // A missing pool manager is the sign that the game has not been entered yet.
  if (!App::EasyPoolMgr()) EnterGame();
  if (level != App::GameData().lv()) {
    // The current board has to be reached before the level is switched, and the new one after it.
    // When the level is already the current one, only the last wait is left.
    bot.ReachBoard();
    harness::StartLevel(level);
  }
  bot.ReachBoard();
}

void GameTest::StartBoard(const Layout& layout) {
  // The next level is the same, for a test that passes this one.
  const std::string row = fmt::format("{},{:?},{:?}", kOwnTheme, layout.orders, layout.fruits);
  // With the default layout, level 0 reads 0,900,"501_99","101_10" and level 1 differs only in its
  // id. The {:?} format puts the quotes around both strings.
  WriteResource("tables/CSVLevel.csv",
                fmt::format("id,themeId,juiceInfo,fruits\nint,int,string,string\n0,{0}\n1,{0}\n", row));
  WriteResource(fmt::format("templates/themes/theme_{}.xml", kOwnTheme),
                fmt::format(R"(<object name="own" include="themes/Base"><Theme initFruitNum="{}"/>
                                 <object name="container"><Container rounding="0"/></object>
                                 <object name="barriers">{}</object>
                               </object>)",
                            layout.refillTo, layout.barriers));
  // The table and the theme are written before the game is entered, so that it starts on them.
  EnterGame();
  // The initial fill is taken away as it comes, so that it disturbs no barrier.
  for (float time = 0; time < 1; time += kFrame) {
    for (FruitItem* fruit : App::FruitItemCtrl().GetAllFruit()) TakeOff(*fruit);
    Step();
  }
  bot.ReachBoard();
}

Vec3 GameTest::OnBoard(float x, float y) { return App::NodeRecordCtrl().theme->transform().TransformPoint({x, y, 0}); }

FruitList GameTest::LayRow(int typeId, int count, float left) {
  FruitList row;
  for (int i = 0; i < count; ++i) {
    // With left at -4, three fruits get their centres at x = -4, -2.88 and -1.76.
    const Vec3 place = OnBoard(left + kFruitPitch * static_cast<float>(i), kRestingHeight);
    row.emplace_back(App::FruitItemCtrl().GenerateFruitItem(std::to_string(typeId), place));
  }
  Step(2);
  return row;
}

void GameTest::TakeOff(FruitItem& fruit) {
  fruit.setIsDie(true);
  App::FruitItemCtrl().PutTarget(fruit);
}

void GameTest::Tap(const Component& piece) {
  // The tap goes to a point on the screen, and unlike Press nothing checks that the piece is what
  // lies uppermost there.
  pointer.Tap(Camera::Main()->WorldToScreenPoint(piece.transform().position()));
}

int GameTest::Score() { return App::GameData().score(); }

std::vector<E_PropType> GameTest::PropsOnBoard() {
  std::vector<E_PropType> types;
  for (const PropItem* prop : App::PropCtrl().propList()) types.push_back(prop->propType);
  return types;
}

void GameTest::ExpectBooksToAgree() {
  const SceneObject& container = *App::NodeRecordCtrl().fruitContainer;
  const FruitItemCtrl& records = App::FruitItemCtrl();
  const std::vector<FruitItem*> fruits = container.GetAllInChildren<FruitItem>();
  EXPECT_EQ(records.fruitNum, std::ssize(fruits));
  // Order does not matter to this match but number does, so a fruit recorded twice fails as surely
  // as a missing one.
  EXPECT_THAT(Pointers<FruitItem>(records.GetAllFruit()), UnorderedElementsAreArray(fruits));
  EXPECT_THAT(Pointers<FruitItem>(records.GetAllFruitLife().Joined()), UnorderedElementsAreArray(fruits));

  const std::vector<PropItem*> props = container.GetAllInChildren<PropItem>();
  EXPECT_THAT(Pointers<PropItem>(App::PropCtrl().propList()), UnorderedElementsAreArray(props));
  // With five fruits and two props the container must have seven children; an eighth is neither.
  EXPECT_EQ(container.childCount(), std::ssize(fruits) + std::ssize(props)) << "an effect was not handed back";
  EXPECT_EQ(App::NodeRecordCtrl().themeRoot->childCount(), 1) << "an effect was not handed back";

  for (const BhvEasyPool* pool : App::EasyPoolMgr()->object().GetAllInChildren<BhvEasyPool>()) {
    // What a pool has on its stack must also be its children in the scene, all of them inactive.
    // An object handed back but still active, or parented elsewhere, shows up here under its
    // pool's name.
    EXPECT_EQ(pool->stack.size(), pool->object().childCount()) << pool->object().name();
    EXPECT_EQ(std::ranges::count_if(pool->object().children(), &SceneObject::activeSelf), 0) << pool->object().name();
  }
}
