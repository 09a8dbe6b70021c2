/*
 * Reads the list of table names, registers each table with CsvHelper, and turns the "CSVLevel"
 * table into the level list.
 */
#include "foundation/tables/ConfigManager.h"

#include "engine/assets/Resources.h"
#include "foundation/tables/CsvHelper.h"

using namespace engine;
using namespace DaxUtils::EasyCSV;

void CSVRoot::Describe(Fields<CSVRoot>& fields) { fields.Add("textAssets", &CSVRoot::textAssets); }

void CSVRoot::RegisterTables() const {
  for (const std::string& name : textAssets) {
    // A table already registered is kept, so a second Init does not read its file again.
    if (name.empty() || CsvHelper::Contains(name)) continue;
    if (const std::optional<std::string> text = ReadResource("tables/" + name + ".csv")) {
      CsvHelper::Create(name, *text);
    } else {
      LogError("there is no table " + name);
    }
  }
}

void ConfigManager::Init() {
  // Comes before the tables are registered, because they are parsed with this separator.
  CsvHelper::Init(CsvTable::DEFAULT_SEPARATOR);
  if (const std::optional<CSVRoot> root = LoadDataAsset<CSVRoot>("CSVRoot/CSVRoot")) {
    root->RegisterTables();
  } else {
    LogError("the list of tables, CSVRoot/CSVRoot, could not be read");
  }
  mCsvLevel = CsvHelper::ConvertToList<CSVLevel>("CSVLevel");
}

const CSVLevel* ConfigManager::GetTargetLevelConfig(int lv) const {
  // With 3 levels, 0 to 2 give a level. The pointer holds only until Init rebuilds the list.
  return lv >= 0 && lv < std::ssize(mCsvLevel) ? &mCsvLevel[lv] : nullptr;
}
