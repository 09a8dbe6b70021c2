/*
 * Gathers the entries of one category and shows them as cells. ShowCategory sets the category,
 * then LoadName collects its rows, then SetupData puts them into cells; that order matters, as
 * each step uses what the last one left. Names, ids and descriptions sit in three parallel lists,
 * where one index means one entry.
 */
#include "content_shell/entries/EntryList.h"

#include <algorithm>

#include "content_shell/config/EpConfigManager.h"
#include "content_shell/entries/EntryCell.h"
#include "content_shell/entries/EntryPosition.h"

using namespace engine;

namespace Empty {

void EntryList::Describe(Fields<EntryList>& fields) {
  fields.Add("cellHomePre", &EntryList::cellHomePre, "the cell to copy; keep it outside conent")
      .Add("conent", &EntryList::conent, "the parent of the cells")
      .Add("emptyState", &EntryList::emptyState, "shown when there are no entries");
}

void EntryList::ShowCategory(int tab) {
  index = tab;
  LoadName();
  SetupData();
}

void EntryList::LoadName() {
  const std::vector<std::string> categories = EpGameManager::TabNames();
  // An index outside the tab names adds nothing and leaves the lists as they were.
  if (index < 0 || index >= std::ssize(categories)) return;
  for (const CSVTypeData& row : EpConfigManager::epCSVTypeDataList()) {
    if (row.type != categories[index] || std::ranges::find(ImageNames, row.name) != ImageNames.end()) continue;
    ImageNames.push_back(row.name);
    typeId.push_back(row.typeId);
    descriptionList.push_back(row.description);
  }
}

void EntryList::SetupData() {
  // Cells are cloned only while the parent has no children; later calls refill the existing ones.
  if (conent->childCount() == 0) {
    while (conent->childCount() < std::ssize(ImageNames)) cellHomePre->Clone(conent).SetActive(true);
  }
  const std::vector<EntryCell*> cells = conent->GetAllInChildren<EntryCell>();
  for (std::size_t i = 0; i < std::min(cells.size(), ImageNames.size()); ++i) cells[i]->Init(ImageNames[i], typeId[i]);
  emptyState->SetActive(ImageNames.empty());
}

std::string EntryList::NameOf(int entry) const {
  const std::string name = AtPositionOf(entry, ImageNames);
  return name.empty() ? "暂无名称" : name;
}

std::string EntryList::DescriptionOf(int entry) const { return AtPositionOf(entry, descriptionList); }

}  // namespace Empty
