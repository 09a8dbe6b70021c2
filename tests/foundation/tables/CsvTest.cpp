/*
 * Tests the table reader from raw text to typed records and the level list built on it. Text is
 * split into rows and cells, an index finds rows by id and columns by name, and the field
 * descriptions of `Crate` turn cells into values. Tables registered under a name stay until they
 * are cleared, so later changes to a file go unseen. Broken cells are expected to be logged or to
 * fall back quietly, without losing the rest of the table.
 */
#include "engine/assets/Resources.h"
#include "foundation/FoundationTest.h"
#include "foundation/tables/ConfigManager.h"
#include "foundation/tables/CsvHelper.h"

using namespace engine;
using namespace DaxUtils::EasyCSV;
using namespace testing;

namespace {

using Rows = std::vector<CsvTable::Row>;
using Csv = FoundationTest;

enum class Paint { Plain, Red, Gold = 7 };

struct Crate {
  static void Describe(Fields<Crate>& fields) {
    fields.Add("id", &Crate::id).Add("label", &Crate::label).Add("weight", &Crate::weight).Add("slots", &Crate::slots);
    fields.Add("isOpen", &Crate::isOpen).Add("paint", &Crate::paint);
  }

  int id = 0;
  std::string label;
  float weight = 1;
  std::vector<int> slots;
  bool isOpen = false;
  // Like the weight of 1, this default is not zero, so a field that was left alone differs from
  // one that was set to zero.
  Paint paint = Paint::Gold;
};

CsvTable Parse(std::string_view text) { return {"t", text, true, true}; }

TEST_F(Csv, QuotesAndLineBreaksAreRead) {
  // Quotes open and close anywhere in a cell, so `x"y,z"` reads as `xy,z`. A final line break adds
  // no row, an empty line in the middle gives a row with one empty cell, and an unclosed quote
  // runs to the end of the text.
  const std::pair<std::string, Rows> cases[] = {
      {"", {}},
      {R"(a,"b,c", d)", {{"a", "b,c", " d"}}},
      {R"("say ""hi""","",x"y,z")", {{"say \"hi\"", "", "xy,z"}}},
      {"a,\"b\r\nc\",d\n", {{"a", "b\r\nc", "d"}}},
      {"a\r\nb\n\nc\rd\r", {{"a"}, {"b"}, {""}, {"c"}, {"d"}}},
      {"a\n1,2,", {{"a"}, {"1", "2", ""}}},
      {"a,\"never closed\nb", {{"a", "never closed\nb"}}},
      {"\xEF\xBB\xBFid,名字", {{"\xEF\xBB\xBFid", "名字"}}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(Parse(text).RawDataList(), rows) << text;

  // Changes the separator for tables parsed from here on, so it has to come after the cases above.
  CsvHelper::Init(';');
  EXPECT_EQ(Parse("a,b;c").RawDataList(), (Rows{{"a,b", "c"}}));
}

TEST_F(Csv, EveryShippedTableNamesItsIdColumnPlainly) {
  const std::vector<std::string> tables = ListResources("tables", ".csv");
  ASSERT_THAT(tables, Contains("CSVLevel"));
  for (const std::string& name : tables) {
    // A byte order mark stays part of the first cell, as the cases above show, so a file saved
    // with one would fail to offer a column called `id`.
    EXPECT_EQ(Parse(ReadResource("tables/" + name + ".csv").value()).GetColumnByColumnName("id"), 0) << name;
  }
}

TEST_F(Csv, CellsAreFoundByNameAndIdAndMissingOnesAreEmpty) {
  const CsvTable table = Parse("id,fruit\n7,fig\n8\n7,plum\n");
  EXPECT_EQ(table.GetRowByID("id"), 0);
  // Id 7 stands in rows 1 and 3, and the later row wins.
  EXPECT_EQ(table.Read("7", "fruit"), "plum");
  EXPECT_EQ(table.Read("8", 1) + table.Read("9", 0) + table.Read(1, "nut") + table.Read(-1, -1), "");
  // The search starts after the given cell, so it passes the 7 in row 1 and finds the one in row
  // 3.
  EXPECT_EQ(table.FindValue("7", {1, 1}), (CsvTableCoords{3, 0}));
  EXPECT_EQ(table.FindValue("Fig"), (CsvTableCoords{-1, -1}));
  // With the last flag off, no rows are indexed by id.
  EXPECT_EQ(CsvTable("t", "id\n7", true, false).GetRowByID("7"), -1);
}

TEST_F(Csv, EditsKeepTheIndexesRightAndAreWrittenBack) {
  CsvTable table = Parse("id,old,fruit\n1,x,fig\n2,y,plum\n");
  table.RemoveColumn("old");
  table.RemoveRow(1);
  table.InsertData(1, "5,pear");
  table.Write("2", "fruit", "a \"big\", plum");
  // Row 3 is one past the end, so the table grows by a row. The empty value written far outside in
  // the next line adds nothing.
  table.Write(3, 0, "9");
  table.Write(8, 8, "");
  table.RemoveValue(table.GetRowByID("5"), "fruit");
  EXPECT_EQ(table.GetRowByID("9"), 3);
  EXPECT_EQ(table.GetData(), "id,fruit\n5,\n2,\"a \"\"big\"\", plum\"\n9,\n");
  EXPECT_EQ(Parse("a,b").GetData(CsvTable::LineBreak::None, ';'), "a;b\r\n");
}

TEST_F(Csv, RowsBecomeRecordsAndABrokenCellCostsOnlyItself) {
  // Row 0 names the fields and row 1 their types, so records start at row 2. The row without an id
  // is skipped.
  CsvHelper::Create("crates",
                    "id,weight,label,slots,isOpen,paint\nint,float,string,int[],bool,Paint\n"
                    "1, 2.5,figs,\"1,,x,4\",true,RED\n"
                    ",9,no id\n"
                    "2,abc,plums,,True,zzz\n"
                    "99999999999,,,,1,5\n");
  EXPECT_THAT(CsvHelper::ConvertToList<Crate>("crates"),
              ElementsAre(FieldsAre(1, "figs", 2.5f, ElementsAre(1, 0, 0, 4), true, Paint::Red),
                          FieldsAre(2, "plums", 1, IsEmpty(), false, Paint::Plain),
                          FieldsAre(0, "", 1, IsEmpty(), true, Paint::Gold)));
  EXPECT_THAT(TakeLog(), ElementsAre(ContainsRegex("Csv padding data error! .* At crates, row:4"), HasSubstr("row:5")));

  EXPECT_EQ(CsvHelper::ConvertToDictionary<Crate>("crates").at("2").label, "plums");
  EXPECT_EQ(CsvHelper::PaddingData<Crate>("crates", "1").label, "figs");
  EXPECT_EQ(CsvHelper::PaddingData<Crate>("crates", "77").id, 0);
  EXPECT_THAT(CsvHelper::ConvertToList<Crate>("unknown"), IsEmpty());
}

TEST_F(Csv, AKeyValueTableFillsOneRecord) {
  Crate crate{.label = "kept", .paint = Paint::Red};
  CsvHelper::ConvertToObject(Parse("key,value\nid,4\nweight,heavy\npaint,7"), crate);
  // The label is not in the table and keeps the caller's value, while `paint` is given by number
  // and replaced.
  EXPECT_THAT(crate, FieldsAre(4, "kept", 1, IsEmpty(), false, Paint::Gold));
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Filed Error:weight param:heavy"), HasSubstr("padding data error!")));
}

TEST_F(Csv, WrittenRecordsReadBackAndAreCheckedAgainstTheirType) {
  const std::vector<Crate> crates{{1, "6\" figs", 2.5f, {1, 2}}};
  const std::string text = CsvHelper::ConvertToCsvString(crates);
  EXPECT_EQ(text, "id,label,weight,slots\r\nint,string,float,int[]\r\n1,\"6\"\" figs\",2.5,\"1,2\"");
  EXPECT_EQ(CsvHelper::ConvertToList<Crate>(Parse(text)).at(0).label, crates[0].label);

  std::string reason;
  EXPECT_TRUE(CsvHelper::IsCsvStringValid(TypeOf<Crate>(), text, reason));
  // Names and types without a row of data are not enough.
  EXPECT_FALSE(CsvHelper::IsCsvStringValid(TypeOf<Crate>(), "id\r\nint", reason));
  EXPECT_EQ(reason, "数据数量不够");
  const std::string filtered = CsvHelper::ConvertToCsvString(crates, ";", {"weight"});
  // The filter leaves out the weight, which the check requires. It accepted the full text above
  // although `isOpen` and `paint` are not in it.
  EXPECT_FALSE(CsvHelper::IsCsvStringValid(TypeOf<Crate>(), filtered, reason));
  EXPECT_EQ(reason, "缺少字段weight");
}

TEST_F(Csv, LevelsAreListedByPlaceFromTheTableThatWasRegisteredFirst) {
  WriteResource("tables/CSVLevel.csv", "id,themeId,fruits\nint,int,string\n10,3,\"101_5,102_5\"\n,\n12,4,\n");
  ConfigManager& levels = ConfigManager::Instance();
  levels.Init();
  WriteResource("tables/CSVLevel.csv", "");
  levels.Init();
  ASSERT_EQ(levels.csvLevel().size(), 2u);
  // Levels are counted by place: ids 10 and 12 stand at 0 and 1, because the row with an empty id
  // is dropped.
  EXPECT_EQ(levels.GetTargetLevelConfig(0)->fruits, "101_5,102_5");
  EXPECT_EQ(levels.GetTargetLevelConfig(1)->themeId, 4);
  EXPECT_EQ(levels.GetTargetLevelConfig(-1), nullptr);
  EXPECT_EQ(levels.GetTargetLevelConfig(2), nullptr);

  WriteResource("assets/CSVRoot/CSVRoot.json", R"({"textAssets": ["Lost"]})");
  // Forgets the registered tables, so the next `Init` reads the list of tables again and meets the
  // missing one.
  CsvHelper::Clear();
  levels.Init();
  EXPECT_EQ(levels.GetTargetLevelConfig(0), nullptr);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Lost")));
}

}  // namespace
