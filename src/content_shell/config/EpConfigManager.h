#pragma once

#include <string>
#include <vector>

#include "foundation/singletons/SingletonBehaviour.h"
#include "foundation/tables/TableRecords.h"

namespace Empty {

/// The data asset that names the shell's tables.
struct EpConfigManagerSettings {
  static void Describe(engine::Fields<EpConfigManagerSettings>& fields);

  std::vector<std::string> csvList;
};

/// Loads the shell's entries and questions, once. It is the only part of the shell that runs at every launch.
class EpConfigManager final : public DaxUtils::SingletonBehaviour<EpConfigManager> {
 public:
  static void Describe(engine::Fields<EpConfigManager>& fields);

  /// The launch hook, for before the first scene.
  static void AutoLoad() { Instance().Init(); }
  /// A table that is missing gives an empty list.
  void Init();

  static const std::vector<CSVTypeData>& epCSVTypeDataList();
  static const std::vector<CSVQuesion>& epCSVQuesionList();
  /// These two give the first row with that id; null when there is none.
  static const CSVTypeData* GetTypeData(int id);
  static const CSVQuesion* GetCSVQuesion(int id);

 private:
  std::vector<std::string> csvList;
};

}  // namespace Empty
