/*
 * Loads the shell's entries and questions into one shared store and looks rows up in it. Init
 * fills the store; before that the lists are empty and the lookups give null. The getters return
 * references and pointers into the store, not copies, so they stay good only while its vectors are
 * left alone.
 */
#include "content_shell/config/EpConfigManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/assets/Resources.h"
#include "foundation/tables/ConfigManager.h"
#include "foundation/tables/CsvHelper.h"

using namespace engine;
using namespace DaxUtils::EasyCSV;

namespace Empty {
namespace {

struct Tables {
  bool hasLoaded = false;
  std::vector<CSVTypeData> entries;
  std::vector<CSVQuesion> questions;
};

template <class Row>
const Row* FindById(const std::vector<Row>& rows, int id) {
  const auto found = std::ranges::find(rows, id, &Row::id);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace

void EpConfigManagerSettings::Describe(Fields<EpConfigManagerSettings>& fields) {
  fields.Add("csvList", &EpConfigManagerSettings::csvList);
}

void EpConfigManager::Describe(Fields<EpConfigManager>& fields) {
  fields.Add("csvList", &EpConfigManager::csvList, "names of tables; the settings asset's list replaces it");
}

void EpConfigManager::Init() {
  Tables& tables = Single<Tables>();
  // The flag is set before the loading starts, so a second call returns at once, even from another
  // instance or after a load that threw.
  if (std::exchange(tables.hasLoaded, true)) return;

  // Without the asset, the component's own list stays in use; with it, even an empty list takes
  // over.
  if (auto settings = LoadDataAsset<EpConfigManagerSettings>("config/EpConfigManagerSettings")) {
    csvList = std::move(settings->csvList);
  }
  // Registration comes first, since the conversions below ask for their tables by name.
  CSVRoot{csvList}.RegisterTables();
  tables.entries = CsvHelper::ConvertToList<CSVTypeData>("CSVTypeData");
  tables.questions = CsvHelper::ConvertToList<CSVQuesion>("CSVQuesion");
  Log(fmt::format("Load Config Succeed!{}", tables.entries.size()));
}

const std::vector<CSVTypeData>& EpConfigManager::epCSVTypeDataList() { return Single<Tables>().entries; }

const std::vector<CSVQuesion>& EpConfigManager::epCSVQuesionList() { return Single<Tables>().questions; }

const CSVTypeData* EpConfigManager::GetTypeData(int id) { return FindById(epCSVTypeDataList(), id); }

const CSVQuesion* EpConfigManager::GetCSVQuesion(int id) { return FindById(epCSVQuesionList(), id); }

}  // namespace Empty
