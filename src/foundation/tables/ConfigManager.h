#pragma once

#include <string>
#include <vector>

#include "foundation/singletons/Singleton.h"
#include "foundation/tables/TableRecords.h"

/// A data asset that lists tables by name; each is the file data/tables/NAME.csv.
struct CSVRoot {
  static void Describe(engine::Fields<CSVRoot>& fields);

  /// Registers the tables that CsvHelper does not have yet. A missing file is logged and passed over.
  void RegisterTables() const;

  std::vector<std::string> textAssets;
};

/// Loads the game's tables and keeps the list of levels.
class ConfigManager final : public DaxUtils::Singleton<ConfigManager> {
 public:
  /// Registers the tables of the asset "CSVRoot/CSVRoot", and builds the level list anew.
  void Init();

  /// The level at that place of the list, whatever its id; null when there is none.
  const CSVLevel* GetTargetLevelConfig(int lv) const;
  const std::vector<CSVLevel>& csvLevel() const { return mCsvLevel; }

 private:
  std::vector<CSVLevel> mCsvLevel;
};
