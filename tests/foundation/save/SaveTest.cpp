/*
 * Follows records from their fields to JSON text in the preferences and back. The fixture loads
 * into a record whose day is 9, so a result tells whether the record was filled, reset or left
 * alone. Dictionaries are stored as two parallel lists, and several tests write such text directly
 * to see how damaged or uneven data is read. The serializing tool is tested at the end without the
 * game.
 */
#include "engine/storage/Preferences.h"
#include "foundation/FoundationTest.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SerializableDictionary.h"
#include "foundation/save/SerializeTool.h"

using namespace engine;
using namespace testing;

namespace shop {

struct Stock : SerializableDictionary<std::string, int> {};

struct Ledger {
  static void Describe(Fields<Ledger>& fields) { fields.Add("day", &Ledger::day).Add("stock", &Ledger::stock); }

  int day = -1;
  Stock stock;
};

}  // namespace shop

namespace {

class Saves : public FoundationTest {
 protected:
  // The key is the caller's prefix followed by the type's full name, with its namespace.
  static constexpr const char* kKey = "GAMEshop.Ledger";

  /// What a record of day 9 becomes on loading.
  static shop::Ledger Load() {
    // The 9 differs from the type's own default of -1: a 9 after loading means that nothing was
    // read, a -1 that the stored text had no day.
    shop::Ledger ledger{.day = 9};
    SaveManager::Instance().Load("GAME", ledger);
    return ledger;
  }
};

TEST_F(Saves, ARecordIsStoredUnderItsFullTypeNameAndOutlivesTheGame) {
  EXPECT_EQ(Load().day, 9);
  EXPECT_FALSE(SaveManager::Instance().HasSave<shop::Ledger>("GAME"));
  shop::Ledger ledger{.day = 3};
  ledger.stock["plum"] = 1;
  ledger.stock["gone"] = 5;
  ledger.stock["fig"] = 2;
  ledger.stock.Remove("gone");
  SaveManager::Instance().Save("GAME", ledger);
  // The lists keep the order of insertion, not of the alphabet, and the removed key leaves no gap.
  const std::string json = R"({"day":3,"stock":{"keys":["plum","fig"],"values":[1,2]}})";
  EXPECT_THAT(TakeLog(), Contains(EndsWith("SAVE JSON:GAMEshop.Ledger:" + json)));

  Restart();
  EXPECT_EQ(Prefs().GetString(kKey), json);
  EXPECT_THAT(Load(), FieldsAre(3, ResultOf([](const auto& stock) { return stock.Get("fig"); }, 2)));
  EXPECT_THAT(TakeLog(), Contains(EndsWith("LOAD JSON:GAMEshop.Ledger:" + json)));
}

TEST_F(Saves, MissingFieldsAreDefaultsAndUnevenListsGiveWholePairs) {
  Prefs().SetString(kKey, R"({"stock":{"keys":["a","b","c"],"values":[1,2]}})");
  EXPECT_EQ(Load().day, -1);
  // The third key has no value and is dropped.
  EXPECT_THAT(Load().stock.ToDictionary(), ElementsAre(Pair("a", 1), Pair("b", 2)));
}

TEST_F(Saves, ACopyOfADictionaryHoldsItsPairsAsTheyWereLastWritten) {
  shop::Ledger ledger;
  EXPECT_THAT(ledger.stock.ToDictionary(), IsEmpty());
  ledger.stock["plum"] = 1;
  ledger.stock["fig"] = 2;
  SaveManager::Instance().Save("GAME", ledger);
  ledger.stock.Remove("plum");
  ledger.stock["fig"] = 4;
  ledger.stock["pear"] = 3;
  // The copy reflects the last save, so it still has `plum` and the old 2 for `fig`. Walking the
  // dictionary itself shows the later edits.
  EXPECT_THAT(ledger.stock.ToDictionary(), ElementsAre(Pair("fig", 2), Pair("plum", 1)));
  EXPECT_THAT(std::vector(ledger.stock.begin(), ledger.stock.end()), ElementsAre(Pair("fig", 4), Pair("pear", 3)));
}

TEST_F(Saves, UnreadableTextKeepsTheCallersRecordAndSurvivesTheNextSave) {
  for (const std::string text : {R"({"day":3,"sto)", "[1]", "null", R"({"day":"x"})", R"({"stock":{"keys":7}})"}) {
    Prefs().SetString(kKey, text);
    const shop::Ledger ledger = Load();
    EXPECT_EQ(ledger.day, 9) << text;
    // This replaces the damaged text under the normal key. The load after it succeeds, and neither
    // may touch the text set aside by the first load.
    SaveManager::Instance().Save("GAME", ledger);
    Load();
    EXPECT_EQ(Prefs().GetString("GAMEshop.Ledger.unreadable"), text);
  }
}

// Shares both field names with the ledger, but its `day` is text, so only `stock` matches in type
// as well.
struct Summary {
  static void Describe(Fields<Summary>& fields) { fields.Add("day", &Summary::day).Add("stock", &Summary::stock); }

  std::string day = "Monday";
  shop::Stock stock;
};

TEST(SerializeTool, OnlyFieldsOfTheSameNameAndTypeAreCopied) {
  shop::Ledger ledger{.day = 3};
  ledger.stock["fig"] = 2;
  const auto summary = SerializeTool::CloneObject<Summary>(ledger);
  EXPECT_EQ(summary.day, "Monday");
  EXPECT_EQ(summary.stock.Get("fig"), 2);
}

TEST(SerializeTool, AGridGoesToTextAndBack) {
  const std::vector<std::vector<int>> grid{{1, 2}, {3}};
  EXPECT_EQ(SerializeTool::Save2DToString(grid, ',', ';'), "1,2;3");
  const auto toInt = [](const std::string& cell) { return std::stoi(cell); };
  EXPECT_EQ(SerializeTool::Load2DFromString<int>("1,2;3", toInt, ',', ';'), grid);
}

}  // namespace
