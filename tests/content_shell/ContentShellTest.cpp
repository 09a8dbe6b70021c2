/*
 * Runs the content shell on tables and settings written for the test, then reads the result from
 * the texts, icons and colours on screen. Whatever a test writes has to be in place before Open or
 * Launch, because the tables are loaded ahead of the first scene. From there on, the tests tap
 * their way through the windows as a reader would.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "app_support/ShellTest.h"
#include "content_shell/config/EpConfigManager.h"
#include "content_shell/host/EpGameManager.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/ui/Image.h"
#include "foundation/tables/CsvHelper.h"
#include "foundation/text/ColorExtend.h"
#include "harness/Windows.h"

using namespace engine;
using namespace testing;
using Empty::EpConfigManager;
using Empty::EpGameManager;

namespace {

class ContentShell : public ShellTest {
 protected:
  void UseEntries(const std::string& rows) {
    // The column names come first, then a line that is no entry, here a dash, and the entries
    // start on the third line.
    WriteResource("tables/CSVTypeData.csv", "id,type,typeId,name,description\n-\n" + rows);
  }
  void OpenQuiz(const std::string& rows) {
    WriteResource("tables/CSVQuesion.csv", "id,description,rightAnswer,wrongAnswer\n-\n" + rows);
    Open();
    Tap("tabRecommend");
    Tap("btnDati");
  }
  const Sprite* IconOf(std::string_view entry) {
    return ButtonWith(entry, "panels").Find("icon")->Get<Image>()->sprite();
  }
};

TEST_F(ContentShell, TablesLoadOnceBeforeAnySceneAndLeaveRegisteredOnesAlone) {
  WriteResource("assets/config/EpConfigManagerSettings.json", R"({"csvList": ["", "CSVTypeData", "CSVQuesion"]})");
  // Both rows have the id 7. The first one has to win, so the lookup below expects "first".
  UseEntries("7,A,101,first,\n7,A,102,second,\n");
  DaxUtils::EasyCSV::CsvHelper::Create("CSVQuesion", "id,description\n-\n0,registered");
  Launch("SkinGallery");
  // The table on disk is emptied and loading is asked for again. Nothing may change: the log still
  // has a single "Load Config", and entry 7 is still found.
  UseEntries("");
  EpConfigManager::AutoLoad();

  EXPECT_THAT(TakeLog(), AllOf(Contains(HasSubstr("Load Config")).Times(1), Contains(EndsWith("Succeed!2"))));
  EXPECT_EQ(EpConfigManager::GetTypeData(7)->name, "first");
  EXPECT_EQ(EpConfigManager::GetTypeData(0), nullptr);
  EXPECT_EQ(EpConfigManager::GetCSVQuesion(0)->description, "registered");
}

TEST_F(ContentShell, EveryShippedEntryStandsAtItsPositionWithAnIconOfItsOwn) {
  Open();
  const EpGameManager& host = *EpGameManager::Instance();
  const std::array icons{host.icon, host.iconTheme, host.iconRecommend};
  ASSERT_EQ(EpGameManager::TabNames().size(), icons.size());
  for (std::size_t tab = 0; tab < icons.size(); ++tab) {
    std::map<std::string, int> positions;
    for (const CSVTypeData& row : EpConfigManager::epCSVTypeDataList()) {
      if (row.type != EpGameManager::TabNames()[tab]) continue;
      // emplace keeps the position a name got first, so later rows of that name are held to the
      // same number. Positions count from 1 within a tab: the third new name needs a typeId that
      // ends in 03.
      EXPECT_EQ(positions.emplace(row.name, positions.size() + 1).first->second, row.typeId % 100) << row.name;
    }
    // A set drops repeated sprites, so two names that share an icon would make it smaller than the
    // number of names.
    EXPECT_EQ(std::set(icons[tab].begin(), icons[tab].end()).size(), positions.size());
  }
}

TEST_F(ContentShell, TabsCellsAndRowsFollowTheTable) {
  // The ids are out of order, and the cells follow the order of the rows. "plum" comes twice with
  // the same typeId, which makes one cell but two blocks of detail rows.
  UseEntries("9,A,101,plum,stone\n1,B,201,tea,hot\n2,A,102,fig,soft\n4,A,101,plum,skin\n3,B,202,milk,cold\n");
  Open();
  EXPECT_THAT(TextsOf("tabs"), ElementsAre("A", "B", "我的"));
  Tap("tabTheme");
  // The typeId 202 means position 2 in its tab, which is index 1 of the icons.
  EXPECT_EQ(IconOf("milk"), EpGameManager::Instance()->iconTheme[1]);
  Tap("tabHome");
  EXPECT_THAT(TextsOf("cells"), ElementsAre("plum", "fig"));
  EXPECT_EQ(IconOf("fig"), EpGameManager::Instance()->icon[1]);

  Tap(ButtonWith("plum", "cells"));
  EXPECT_THAT(TextsOf("rows"), ElementsAre("stone", "plum", _, "skin", "plum", _));
  Tap("btnBack");
  Tap(ButtonWith("fig", "cells"));
  EXPECT_THAT(TextsOf("UIShowDetails"), ElementsAre("soft", "fig", _, "fig"));
}

TEST_F(ContentShell, TheBuildChoosesTheThemeColour) {
  // The id 9 is expected to give the same colour as the id 1.
  for (const auto& [id, hex] : {std::pair{0, "E7665F"}, {1, "FE9160"}, {3, "EF5975"}, {9, "FE9160"}}) {
    UseSettings(fmt::format(R"({{"build": {{"colorId": {}}}}})", id));
    // The setting is written before the restart, so that the new run begins with it.
    Restart();
    Open();
    for (const char* place : {"UIHome/bar", "banner", "bottom", "selected/bar"}) {
      EXPECT_EQ(Find(place).Get<Image>()->color(), ColorExtend::FromHex(hex)) << id << place;
    }
  }
}

TEST_F(ContentShell, MissingAndEmptyTablesShowEmptyStates) {
  // One listed table does not exist, the other exists but is empty, and the table of entries is
  // not listed at all. That leaves just the tab that does not come from the entries.
  WriteResource("assets/config/EpConfigManagerSettings.json", R"({"csvList": ["Absent", "CSVQuesion"]})");
  WriteResource("tables/CSVQuesion.csv", "");
  Open();
  EXPECT_THAT(TextsOf("tabs"), ElementsAre("我的"));
  EXPECT_TRUE(IsShown("empty"));
  Tap("tabUser");
  for (const char* window : {"UIShowDetails", "UIRecommend", "UIDati"}) {
    harness::ShowWindow(window);
    Wait(1);
    EXPECT_TRUE(IsShown("empty")) << window;
    EXPECT_FALSE(IsShown("btnNext"));
    Tap("btnBack");
  }
}

TEST_F(ContentShell, AnEntryOutOfPositionHasAPlaceholderAndAnEmptyText) {
  // Modulo 100, the typeIds 100 and -5 give 0 and -5, which are no positions since those start at
  // 1. 377 gives 77, far above the single entry of its tab.
  UseEntries("0,A,100,zero,a\n1,A,-5,negative,b\n2,B,201,tea,c\n3,C,377,far,d\n");
  Open();
  for (const char* entry : {"zero", "negative"}) {
    EXPECT_EQ(IconOf(entry)->name(), "shell/noPicture");
    Tap(ButtonWith(entry, "cells"));
    EXPECT_THAT(TextsOf("UIShowDetails"), Contains("暂无名称"));
    Tap("btnBack");
  }
  Tap("tabRecommend");
  Tap("btnOther");
  Tap(ButtonWith("far", "UIRecommend"));
  EXPECT_THAT(TextsOf("UIShowRecommendDetail"), Contains("暂无内容"));
}

TEST_F(ContentShell, EveryClickCountsAQuestionAndReopeningGoesOn) {
  OpenQuiz("0,one,yes,no\n1,two,yes,no\n2,three,yes,no\n3,four,yes,no\n");
  Answer("no");
  // Both taps count although they fall on the same question, so the next card is the third and
  // "two" is passed over.
  Answer("yes");
  Tap("btnNext");
  EXPECT_THAT(TextsOf("card"), ElementsAre("第3题", "three"));
  EXPECT_EQ(MarkOf("yes") + MarkOf("no"), "");
  Answer("yes");
  Tap("btnBack");
  // The answer just given counts as well, so the quiz reopens on the fourth question without a tap
  // on btnNext.
  Tap("btnDati");
  EXPECT_THAT(TextsOf("card"), ElementsAre("第4题", "four"));
}

TEST_F(ContentShell, AnswersFlyBackToTheirPlacesInEitherOrder) {
  OpenQuiz("0,one,yes,no\n");
  // Taken before anything moves, as the exact place to which the answer has to return in each
  // round.
  const Vec2 rest = ScriptedPointer::CenterOf(Find("answerA"));
  std::set<std::string> placesOfYes;
  for (int round = 0; round < 12; ++round) {
    placesOfYes.insert(ButtonWith("yes", "UIDati").name());
    Answer("yes");
    // The fixture's own Tap would wait 1.2 seconds and miss the flight. Here the wait is split in
    // two: after 0.6 seconds the answer is off the left edge, after 1.2 it is back.
    ScriptedPointer().Tap(Find("btnNext"));
    Wait(0.6f);
    EXPECT_LT(ScriptedPointer::CenterOf(Find("answerA")).x, 0);
    Wait(0.6f);
    EXPECT_EQ(ScriptedPointer::CenterOf(Find("answerA")), rest);
  }
  // Within the twelve rounds the right answer has to turn up in both places. The set is sorted, so
  // the order of the rounds does not matter.
  EXPECT_THAT(placesOfYes, ElementsAre("answerA", "answerB"));
}

TEST_F(ContentShell, AMissingQuestionShowsAnEmptyStateThatCanBePassed) {
  // No row has the id 0, with which the quiz begins, so the first card is empty. The id 1 then
  // follows as the second question.
  OpenQuiz("1,two,yes,no\n5,six,yes,no\n");
  EXPECT_THAT(TextsOf("card"), Contains("暂无题目"));
  EXPECT_FALSE(IsShown("answerA"));
  Tap("btnNext");
  EXPECT_THAT(TextsOf("card"), ElementsAre("第2题", "two"));
  Answer("yes");
}

}  // namespace
