/*
 * Walks through the content shell as a reader would, by tapping buttons, and compares the texts on
 * screen with the tables of EpConfigManager. Each helper starts on a tab, opens windows, checks
 * them and closes them again, so the next helper finds the tab bar free. The journey ends with the
 * logout, which quits the application and has to be remembered after a restart.
 */
#include <fmt/format.h>

#include "app_support/ShellTest.h"
#include "content_shell/config/EpConfigManager.h"
#include "engine/host/Platform.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/storage/Preferences.h"

using namespace engine;
using namespace testing;
using Empty::EpConfigManager;

namespace {

class ContentShellJourney : public ShellTest {
 protected:
  // Gives the descriptions in table order. An unknown entry gives an empty list, so the callers,
  // which take front() or back(), must name one that exists.
  static std::vector<std::string> TextsAbout(std::string_view entry) {
    std::vector<std::string> texts;
    for (const CSVTypeData& row : EpConfigManager::epCSVTypeDataList()) {
      if (row.name == entry) texts.push_back(row.description);
    }
    return texts;
  }

  void ReadLastRowOf(const std::string& entry) {
    const std::string text = TextsAbout(entry).back();
    Tap(ButtonWith(entry, "panels"));
    // The last row lies outside the visible part at first, so the list is dragged before the tap.
    ScriptedPointer().Drag({540, 400}, {540, 1200});
    Wait(1);
    Tap(ButtonWith(text, "UIShowDetails"));
    EXPECT_THAT(TextsOf("UIShowSignDetail"), IsSupersetOf({entry, text}));
    Tap("btnClose");
    Tap("btnBack");
  }

  void ReadTip(const std::string& entry) {
    Tap("btnOther");
    Tap(ButtonWith(entry, "UIRecommend"));
    EXPECT_THAT(TextsOf("UIShowRecommendDetail"), ElementsAre(entry, TextsAbout(entry).front(), "水果生活小贴士"));
    Tap("UIShowRecommendDetail/content/bar/btnBack");
    Tap("btnBack");
  }

  /// Misses every third question.
  void PlayQuizRound() {
    const std::vector<CSVQuesion>& questions = EpConfigManager::epCSVQuesionList();
    Tap("btnDati");
    for (const CSVQuesion& asked : questions) {
      ASSERT_THAT(TextsOf("UIDati"), IsSupersetOf({fmt::format("第{}题", asked.id + 1), asked.description}));
      // Ids count from 0, as the title shows id + 1, so the questions with ids 1, 4, 7 and so on
      // are missed.
      const bool misses = asked.id % 3 == 1;
      Answer(misses ? asked.wrongAnswer : asked.rightAnswer);
      // The right answer is marked whatever was chosen, the wrong one only when it was tapped.
      EXPECT_EQ(MarkOf(asked.rightAnswer), "right");
      EXPECT_EQ(MarkOf(asked.wrongAnswer), misses ? "wrong" : "");
      Tap("btnNext");
    }
    // After the last question the quiz starts over at the first.
    EXPECT_THAT(TextsOf("UIDati"), IsSupersetOf({std::string("第1题"), questions.front().description}));
    Tap("btnBack");
  }
};

TEST_F(ContentShellJourney, AReaderVisitsEveryTabAndWindowAndLogsOut) {
  // Stored before the restart, so that the shell starts with it and the logout has something to
  // reset.
  Prefs().SetInt("wechatLoginState", 1);
  UseSettings(R"({"build": {"userAgreement": "https://a.example/terms", "userPrivacy": "https://a.example/privacy"}})");
  Restart();
  Open();
  ReadLastRowOf("菠萝");
  Tap("tabTheme");
  ReadLastRowOf("草莓奶昔");
  Tap("tabRecommend");
  ReadTip("哪些水果怕冰箱");
  PlayQuizRound();

  Tap("tabUser");
  Tap("btnAgreement");
  Tap("btnPrivacy");
  EXPECT_THAT(Single<Platform>().openedPages(), ElementsAre(EndsWith("/terms"), EndsWith("/privacy")));
  Tap("suggestBtn");
  EXPECT_THAT(TakeLog(), Contains(HasSubstr("功能未开发")));
  // Shows that it is btnExit, and nothing before it, that quits.
  EXPECT_FALSE(runtime->isQuitting());
  Tap("btnExit");
  EXPECT_TRUE(runtime->isQuitting());

  Restart();
  // The default of -1 tells a stored 0 from a missing entry.
  EXPECT_EQ(Prefs().GetInt("wechatLoginState", -1), 0);
}

}  // namespace
