/*
 * Tests the promotion build's platform chooser, its 1000-yuan sequence with flying notices, and
 * the ticker of withdrawals. Tests start from a ready board, press buttons or raise events, and
 * step through time while reading texts, positions and recorded SDK calls. Loops that wait for an
 * animation have a limit of frames, so one that hangs fails a check instead of running forever.
 * Where content is random, tests check patterns, bounds and shares.
 */
#include <cstring>
#include <set>

#include "engine/audio/Mixer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/events/RBEventManager.h"
#include "reward/events/RBEvents.h"
#include "reward/promotions/ChooseAdPlatform.h"
#include "reward/promotions/PromotionTest.h"
#include "reward/promotions/UIMarquee.h"

namespace {

using namespace engine;
using namespace RBSDKWrapper;
using namespace testing;

using PlatformChooser = PromotionTest;

TEST_F(PlatformChooser, SendsAndRemembersOnlyWhatIsConfirmed) {
  struct Visit {
    std::string_view opensWith, pick, button;
    std::vector<Json> sent;
  };
  // The visits build on each other: `opensWith` is what the last confirmed visit left. "platform2"
  // is cancelled in the second row, so the third opens with nothing chosen. "all" is sent as an
  // empty string but is remembered as "all", as the last row shows.
  const Visit visits[] = {
      {"", "", "BtnConfirm", {}},
      {"", "platform2", "BtnCancel", {}},
      {"", "platform2", "BtnConfirm", {Json::array({"platform2"})}},
      {"platform2", "all", "BtnConfirm", {Json::array({""})}},
      {"all", "", "BtnCancel", {}},
  };
  Start();
  for (const Visit& visit : visits) {
    PressAndWait("btnAdPlatform");
    for (const Toggle* toggle : Seen("ChooseAdPlatform")->GetAllInChildren<Toggle>()) {
      EXPECT_EQ(toggle->isOn(), toggle->object().name() == visit.opensWith);
      EXPECT_EQ(toggle->object().GetInChildren<Text>()->color() == kWhite, toggle->isOn());
    }
    if (!visit.pick.empty()) Press(visit.pick);
    PressAndWait(visit.button);
    EXPECT_FALSE(IsOpen<ChooseAdPlatform>());
    EXPECT_EQ(TakeCalls("chooseAdPlatform"), visit.sent);
  }
}

TEST_F(PlatformChooser, ComesAfterFiveVideosOnceAndLaterLeavesATip) {
  const auto watch = [](int videos) {
    for (int video = 0; video < videos; ++video) RBEventManager::Dispatcher(RBEvents::ADRBSucc);
  };
  Start();
  // Four videos are not enough and the fifth opens the chooser. The next five bring only the tip,
  // so the window does not come a second time.
  watch(4);
  EXPECT_FALSE(IsOpen<ChooseAdPlatform>());
  watch(1);
  EXPECT_TRUE(IsOpen<ChooseAdPlatform>());
  bot.ReachBoard();
  watch(4);
  EXPECT_FALSE(Seen("adPlatformTips"));
  watch(1);
  EXPECT_TRUE(Seen("adPlatformTips"));
  EXPECT_FALSE(IsOpen<ChooseAdPlatform>());
}

class Sequence : public PromotionTest {
 protected:
  void SetUp() override {
    PromotionTest::SetUp();
    Start();
    UIManager::Instance()->OpenWindow<PBActivityAnim>()->Open({kNoOwner, [this] { ++endings; }});
  }

  // The five digits without the decimal point: "10000" stands for 100.00.
  static std::string Counter() {
    std::string digits;
    for (const char* place : {"hundreds", "tens", "ones", "tenths", "hundredths"}) digits += TextOf(place);
    return digits;
  }

  int FireworksWithin(float seconds) {
    // Drops the sounds played so far, so that only those within the coming seconds are counted.
    Audio().TakePlayed();
    Wait(seconds);
    return static_cast<int>(std::ranges::count(Audio().TakePlayed(), "Fireworks"));
  }

  int endings = 0;
};

TEST_F(Sequence, CountsUpToJustBelowAThousandAndEndsOnce) {
  Wait(kPopTime);
  // This tap comes while the headline is still on its way and must have no effect. The same button
  // works a second later.
  pointer.Tap(*Seen("anim1/btnNext"));
  ASSERT_TRUE(Seen("anim1")) << "the button waits for the headline";
  Wait(1);
  Press("anim1/btnNext");

  std::vector<std::string> counts;
  for (int frame = 0; frame < 600 && Seen("anim2"); ++frame, Step()) {
    // Keeps a reading only when it differs from the last, so the list has one entry for each value
    // shown, however many frames it stays.
    if (counts.empty() || counts.back() != Counter()) counts.push_back(Counter());
  }
  // The start, 89 ticks and the end make 91 values.
  ASSERT_THAT(counts, SizeIs(91));
  EXPECT_EQ(counts.front(), "10000");
  // Each tick adds ten to the whole part while the decimals vary: tick 1 reads 110.05 to 110.48,
  // and tick 89 reads 990.05 to 990.48. The last value then jumps to 999.99.
  for (int tick = 1; tick < 90; ++tick)
    EXPECT_THAT(counts[tick], MatchesRegex(fmt::format("{}0[0-4][5-8]", 10 + tick)));
  EXPECT_EQ(counts.back(), "99999");

  EXPECT_EQ(TextOf("anim3/amount"), "999<size=60>元</size>");
  EXPECT_EQ(FireworksWithin(6.5f), 2);
  Press("anim3/btnNext");
  EXPECT_EQ(FireworksWithin(3.5f), 0);
  EXPECT_EQ(endings, 0);

  const SceneObject& button = *Seen("anim4/btnNext");
  pointer.Tap(button);
  // A second tap during the ending must not report the end or ask for the entrance again.
  pointer.Tap(button);
  Wait(10);
  EXPECT_EQ(endings, 1);
  EXPECT_THAT(TakeCalls("show1000Entrance"), SizeIs(1));
  EXPECT_FALSE(Seen("PBActivityAnim") || Seen("withdrawNotice"));
}

TEST_F(Sequence, AShowingOpenedAgainAtItsEndEndsLikeTheFirst) {
  const auto playThrough = [&] {
    Wait(kPopTime + 1);
    Press("anim1/btnNext");
    for (int frame = 0; frame < 900 && !Seen("anim3"); ++frame) Step();
    Press("anim3/btnNext");
    Wait(3.5f);
    Press("anim4/btnNext");
  };
  playThrough();
  ASSERT_EQ(endings, 1);
  // Opens the window in the same frame in which the first showing reported its end, so nothing
  // left of that showing may cut the new one short or end it twice.
  UIManager::Instance()->OpenWindow<PBActivityAnim>()->Open({kNoOwner, [this] { ++endings; }});
  playThrough();
  Wait(1);
  EXPECT_EQ(endings, 2);
  EXPECT_THAT(TakeCalls("show1000Entrance"), SizeIs(2));
}

TEST_F(Sequence, NoticesNeverTouchAndAreReused) {
  std::set<int> copies;
  std::size_t mostAtOnce = 0;
  // 240 looks, a quarter of a second apart, cover one minute of notices.
  for (int look = 0; look < 240; ++look) {
    Wait(0.25f);
    const std::vector<SceneObject*>& flying = Seen("notices")->children();
    mostAtOnce = std::max(mostAtOnce, flying.size());
    for (const SceneObject* notice : flying) {
      copies.insert(notice->id());
      const auto touchesIt = [&](const SceneObject* other) {
        return ScreenRectOf(*other).Overlaps(ScreenRectOf(*notice));
      };
      // Each notice overlaps itself, so a count of 1 means that it touches no other.
      ASSERT_EQ(std::ranges::count_if(flying, touchesIt), 1);
      ASSERT_THAT(notice->GetInChildren<Text>()->text(),
                  MatchesRegex(R"(.+的\*\*\*成功提现<color=#FFE32B>1000</color>元！[0-9]{4}-[0-9]{2}-[0-9]{2})"));
    }
  }
  // With fewer than two in the air at once, the check for touching would prove nothing. At most
  // six different ids in a minute show that notices are used again.
  EXPECT_GE(mostAtOnce, 2);
  EXPECT_LE(copies.size(), 6);
}

using Ticker = PromotionTest;

TEST_F(Ticker, WaitsForTheWithdrawListAndReusesItsLines) {
  Start();
  auto& missions = FRBManagerServer::I().withDrawMissionData;
  missions.reset();
  const SceneObject& strip = Place("promotions/Marquee");
  Wait(6);
  // The data now exists but lists no amount, which must keep the strip as empty as having no data
  // did.
  missions.emplace();
  Wait(4);
  missions->amountList.push_back({.amount = 30});
  // The first line is due about three seconds after an amount is listed: not by 2.9, but by 3.1.
  Wait(2.9f);
  EXPECT_FALSE(strip.GetInChildren<UIMarqueeItem>());
  Wait(0.2f);
  const auto* first = strip.GetInChildren<UIMarqueeItem>();
  ASSERT_TRUE(first);

  for (int frame = 0; frame < 1000 && first->object().activeSelf(); ++frame) Step();
  // The line is switched off only once its right edge is about 152 units beyond the left side of
  // the screen, so it does not vanish in view.
  EXPECT_NEAR(ScreenRectOf(first->object()).max.x, -152, 2);
  Wait(40);
  EXPECT_LE(strip.childCount(), 5);
}

TEST_F(Ticker, LinesTakeTurnsAtTheRowsAndShowEveryAvatar) {
  Start();
  FRBManagerServer::I().withDrawMissionData.emplace().amountList.push_back({.amount = 30000});
  UIMarquee& strip = *Place("promotions/Marquee").Get<UIMarquee>();
  Wait(2.1f);

  constexpr int kLines = 900;
  // Amounts are either the listed one or a number below 30 whose decimals do not end in 0. So 300
  // can come only from the list, where 30000 is a hundred times the yuan shown.
  const auto wording = MatchesRegex(R"(.*恭喜</color>1\*{3}[0-8]{4}<.*提现.*red>(300|[12]?[0-9](\.[0-9]?[1-9])?)元.*)");
  std::set<std::string> avatars;
  std::set<float> rows;
  float lastRow = -1;
  int listedAmounts = 0;
  for (int index = 0; index < kLines; ++index) {
    strip.ShowItem();
    SceneObject& line = *strip.object().children().back();
    const float row = line.transform().position().y;
    // `exchange` returns the previous line's row while storing this one, so two lines in a row may
    // not share a height. The starting -1 stands for no row yet.
    ASSERT_NE(std::exchange(lastRow, row), row);
    rows.insert(row);

    const Sprite* avatar = line.FindBelow("avatar")->Get<Image>()->sprite();
    ASSERT_TRUE(avatar);
    ASSERT_EQ((std::stoi(avatar->name().substr(std::strlen("WxHeader/pic_"))) - 1) / 5, index % 9);
    avatars.insert(avatar->name());

    const std::string text = line.GetInChildren<Text>()->text();
    ASSERT_THAT(text, wording);
    listedAmounts += text.find(">300元") != text.npos;
  }
  EXPECT_THAT(rows, SizeIs(3));
  EXPECT_THAT(avatars, SizeIs(45));
  // About half of the lines, 450 of 900, show the listed amount. The margin of 75 leaves room for
  // chance.
  EXPECT_NEAR(listedAmounts, kLines / 2, 75);
}

}  // namespace
