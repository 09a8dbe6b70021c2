/*
 * Lists the content rows of one entry and opens a row's full text on touch. Init collects the
 * matching rows and gives their number to the recycling list, which gets its cells from ProvideRow
 * by position.
 */
#include "content_shell/windows/UIShowDetails.h"

#include "content_shell/config/EpConfigManager.h"
#include "content_shell/host/EpGameManager.h"
#include "content_shell/windows/FullText.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/RecyclingList.h"

using namespace engine;

namespace Empty {

void CellDetail::Describe(Fields<CellDetail>& fields) {
  fields.Add("title", &CellDetail::title)
      .Add("deatialText", &CellDetail::deatialText)
      .Method("OnTouchCell", &CellDetail::OnTouchCell);
}

void CellDetail::Refresh(const CSVTypeData& row) {
  // Kept in the cell because the touch comes later: OnTouchCell then opens the row that this cell
  // was last filled with.
  curTitle = row.name;
  curDeatial = row.description;
  title->setText(curTitle);
  deatialText->setText(curDeatial);
}

void CellDetail::OnTouchCell() {
  if (auto* window = EpGameManager::Instance()->OpenWindow<UIShowSignDetail>()) window->Init(curDeatial, curTitle);
}

void UIShowDetails::Describe(Fields<UIShowDetails>& fields) {
  fields.Inherit<ShellWindow>()
      .Add("scrollRect", &UIShowDetails::scrollRect)
      .Add("emptyState", &UIShowDetails::emptyState);
}

void UIShowDetails::Init(int index, std::string_view heading) {
  PopIn(heading);
  // Filled anew before the list is initialised, since ProvideRow reads rows by position. For index
  // 3, table rows with the typeIds 3, 5, 3 become positions 0 and 1.
  rows.clear();
  for (const CSVTypeData& row : EpConfigManager::epCSVTypeDataList()) {
    if (row.typeId == index) rows.push_back(row);
  }
  scrollRect->Init(static_cast<int>(rows.size()), this, &UIShowDetails::ProvideRow);
  emptyState->SetActive(rows.empty());
}

RecycledItem* UIShowDetails::ProvideRow(RecyclingList& list, int index) {
  RecycledItem& item = list.NewItem();
  if (auto* cell = item.object().Get<CellDetail>()) cell->ScrollCellContent(rows[index]);
  return &item;
}

}  // namespace Empty
