/*
 * Shows a long run of entries with only as many items as the viewport and a margin need. Begin
 * stores the provider and listens to the ScrollView; SetItemCount sizes the content and fills it
 * afresh. ShowWhatIsInSight works out the range of entries in view, frees the items outside it and
 * has Show ask the provider for the new ones. The provider calls NewItem, which reuses a free item
 * or clones a template. An mIndex of -1 marks an item as free.
 */
#include "engine/ui/controls/RecyclingView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Error.h"
#include "engine/ui/controls/ScrollView.h"

namespace engine {
namespace {

constexpr float kLookAhead = 100;  // units beyond the viewport, for what sticks out of an item

/// Fixes the rectangle's anchors and pivot along one axis.
void Pin(Transform& transform, int axis, float anchor, float pivot) {
  Vec2 min = transform.anchorMin();
  Vec2 max = transform.anchorMax();
  Vec2 pivots = transform.pivot();
  min[axis] = max[axis] = anchor;
  pivots[axis] = pivot;
  transform.setAnchors(min, max);
  transform.setPivot(pivots);
}

}  // namespace

void RecyclingView::Describe(Fields<RecyclingView>& fields) {
  fields.Add("templates", &RecyclingView::templates, "template files, or objects of this tree, which are then hidden")
      .Add("direction", &RecyclingView::direction)
      .Add("itemSize", &RecyclingView::itemSize, "by default the size of the first template")
      .Add("spacing", &RecyclingView::spacing)
      .Add("paddingStart", &RecyclingView::paddingStart)
      .Add("paddingEnd", &RecyclingView::paddingEnd);
}

void RecyclingView::Begin(int itemCount, const Object& owner, std::function<RecycledItem*(int)> provider) {
  if (templates.empty() || lanes < 1) throw Error(object().Path() + ": a recycling view needs a template and a column");
  providerOwner = owner;
  provide = std::move(provider);
  // Removed first, so that a second Begin does not leave two subscriptions.
  scrollView().onValueChanged.RemoveOwner(*this);
  scrollView().onValueChanged.Add({this, &RecyclingView::OnScrolled});
  SetItemCount(itemCount);
}

void RecyclingView::SetItemCount(int itemCount, bool resetPosition) {
  count = std::max(itemCount, 0);
  if (!provide) return;
  // No index lies in the empty range 0 to 0, so every item is freed, and the provider fills even
  // entries that stay in view again.
  RecycleOutside(0, 0);
  shownFrom = shownTo = 0;
  SizeContent();
  if (resetPosition) scrollView().setNormalizedPosition(Vec2{StartOf(direction)});
  ShowWhatIsInSight();
}

RecycledItem* RecyclingView::ShownItem(int index) const {
  const auto found = std::ranges::find_if(items, [&](const auto& item) { return item && item->mIndex == index; });
  // Free items carry -1, so a negative index could find one of them and must give null.
  return index < 0 || found == items.end() ? nullptr : found->get();
}

RecycledItem& RecyclingView::NewItem(std::string_view templateName) {
  const auto source = std::ranges::find_if(
      templates, [&](const auto& known) { return templateName.empty() || known->name() == templateName; });
  if (source == templates.end()) {
    throw Error(object().Path() + ": no item template \"" + std::string(templateName) + "\"");
  }
  // The item stays free until Show gives it an index, so a provider that calls this twice for one
  // template before returning gets the same item both times.
  auto item = std::ranges::find_if(
      items, [&](const auto& known) { return known && known->mIndex < 0 && known->source == source->get(); });
  if (item == items.end()) {
    item = items.emplace(item, (*source)->Clone(&scrollView().content()).Add<RecycledItem>());
    (*item)->source = *source;
  }
  RecycledItem& taken = **item;
  taken.object().SetActive(true);
  return taken;
}

ScrollView& RecyclingView::scrollView() const {
  auto* view = object().Get<ScrollView>();
  if (!view) throw Error(object().Path() + ": a recycling view needs a ScrollView");
  return *view;
}

void RecyclingView::OnCreate() {
  for (SceneObject* source : templates) {
    if (source && source->parent()) source->SetActive(false);
  }
}

Vec2 RecyclingView::CellSize() const { return itemSize == Vec2{0} ? templates.front()->transform().size() : itemSize; }

void RecyclingView::SizeContent() {
  const int axis = AxisOf(direction);
  Transform& content = scrollView().content().transform();
  Pin(content, axis, StartOf(direction), StartOf(direction));
  // There is one gap fewer than lines: 3 lines of 50 with spacing 10 take 170. Without lines this
  // is negative, hence the clamp below.
  const float lines = static_cast<float>(lineCount()) * (CellSize() + spacing)[axis] - spacing[axis];
  Vec2 size = content.sizeDelta();
  size[axis] = paddingStart + std::max(lines, 0.0f) + paddingEnd;
  content.setSizeDelta(size);
}

void RecyclingView::ShowWhatIsInSight() {
  // The provider holds a bare pointer to its owner, so it must not be called once the owner is
  // gone.
  if (!providerOwner) return;
  const int axis = AxisOf(direction);
  const float pitch = std::max((CellSize() + spacing)[axis], 1.0f);
  const auto entriesBefore = [&](float lines) {
    return std::min(static_cast<int>(std::clamp(lines, 0.0f, static_cast<float>(lineCount()))) * lanes, count);
  };
  const ScrollView& view = scrollView();
  const float near = -SignOf(direction) * view.content().transform().anchoredPosition()[axis] - paddingStart;
  const float far = near + view.viewport().transform().size()[axis];
  const int from = entriesBefore(std::floor((near - kLookAhead) / pitch));
  const int to = entriesBefore(std::ceil((far + kLookAhead) / pitch));
  if (from == shownFrom && to == shownTo) return;

  // Freed before the new entries are shown, so that NewItem can reuse these items at once.
  RecycleOutside(from, to);
  const int oldFrom = std::exchange(shownFrom, from);
  const int oldTo = std::exchange(shownTo, to);
  for (int index = from; index < to; ++index) {
    // Entries already in range keep their items, and a gap is asked for again only after it has
    // left the range.
    if (index < oldFrom || index >= oldTo) Show(index);
  }
}

void RecyclingView::RecycleOutside(int from, int to) {
  std::erase_if(items, [](const auto& item) { return !item; });
  for (RecycledItem* item : items) {
    // Free items fail this test too, so one that a provider took but did not return is hidden
    // here.
    if (item->mIndex >= from && item->mIndex < to) continue;
    item->mIndex = -1;
    item->object().SetActive(false);
  }
}

void RecyclingView::Show(int index) {
  RecycledItem* item = provide(index);
  if (!item) return;
  item->mIndex = index;
  Place(*item);
}

void RecyclingView::Place(RecycledItem& item) const {
  const int along = AxisOf(direction);
  const int across = 1 - along;
  const Vec2 cell = CellSize();
  const Vec2 pitch = cell + spacing;
  Transform& transform = item.transform();
  const Vec2 pivot = transform.pivot();
  const Vec2 toPivot = (pivot - 0.5f) * cell;

  Vec2 position = transform.anchoredPosition();
  const float middle = paddingStart + static_cast<float>(item.mIndex / lanes) * pitch[along] + cell[along] / 2;
  Pin(transform, along, StartOf(direction), pivot[along]);
  position[along] = SignOf(direction) * middle + toPivot[along];
  if (lanes > 1) {
    // Lanes run as text does: to the right, or downwards.
    const float lane = static_cast<float>(item.mIndex % lanes) - static_cast<float>(lanes - 1) / 2;
    // Lanes count from the content's middle: -1, 0 and 1 for three, -0.5 and 0.5 for two.
    Pin(transform, across, 0.5f, pivot[across]);
    position[across] = (across == 0 ? lane : -lane) * pitch[across] + toPivot[across];
  }
  transform.setAnchoredPosition(position);
}

}  // namespace engine
