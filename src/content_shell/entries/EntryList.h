#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Empty {

/// The part of a panel or window that shows one category's entries as cells.
class EntryList {
 public:
  static void Describe(engine::Fields<EntryList>& fields);

  /// Takes in those entries of the category that it does not have yet. An entry is the first row with its name.
  void LoadName();
  /// Gives each entry a cell, or shows the empty state.
  void SetupData();

 protected:
  void ShowCategory(int tab);
  void HideCellTemplate() { cellHomePre->SetActive(false); }

  /// These two go by the entry's position. Where the category has no such position: a stand-in name, and no text.
  std::string NameOf(int entry) const;
  std::string DescriptionOf(int entry) const;

 private:
  engine::Ref<engine::SceneObject> cellHomePre;
  engine::Ref<engine::SceneObject> conent;
  engine::Ref<engine::SceneObject> emptyState;

  int index = 0;  // of the category among the tab names
  std::vector<std::string> ImageNames;
  std::vector<int> typeId;
  std::vector<std::string> descriptionList;
};

}  // namespace Empty
