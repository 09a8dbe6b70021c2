#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content_shell/windows/ShellWindow.h"
#include "foundation/tables/TableRecords.h"

namespace engine {
class RecycledItem;
class RecyclingList;
}  // namespace engine

namespace Empty {

/// The beginning of one detail row. Touching it opens the whole.
class CellDetail final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<CellDetail>& fields);

  void Init(const CSVTypeData& row) { Refresh(row); }
  void ScrollCellContent(const CSVTypeData& row) { Refresh(row); }
  void Refresh(const CSVTypeData& row);
  void OnTouchCell();

 private:
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> deatialText;
  std::string curTitle;
  std::string curDeatial;
};

/// Lists an entry's detail rows: those of the content table that have its `typeId`.
class UIShowDetails final : public ShellWindow {
 public:
  static void Describe(engine::Fields<UIShowDetails>& fields);

  /// `index` is the entry's `typeId`.
  void Init(int index, std::string_view heading);

 private:
  engine::RecycledItem* ProvideRow(engine::RecyclingList& list, int index);

  engine::Ref<engine::RecyclingList> scrollRect;
  engine::Ref<engine::SceneObject> emptyState;
  std::vector<CSVTypeData> rows;
};

}  // namespace Empty
