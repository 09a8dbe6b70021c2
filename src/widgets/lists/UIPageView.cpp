/*
 * Scrolls between equally wide pages and keeps the page index and the dots in step. InitPage must
 * succeed first, as it finds the scroll view and works out the scroll position of each page;
 * PageTo calls made earlier wait for it. PageTo and the end of a drag both set a page, and
 * OnUpdate then carries out the slide.
 */
#include "widgets/lists/UIPageView.h"

#include <cmath>

#include "widgets/index/IUIIndex.h"
#include "widgets/layout/Children.h"

using namespace engine;

void UIPageView::Describe(Fields<UIPageView>& fields) {
  fields.Add("OnPageChanged", &UIPageView::OnPageChanged)
      .Add("content", &UIPageView::content)
      .Add("smooting", &UIPageView::smooting)
      .Add("sensitivity", &UIPageView::sensitivity)
      .Add("manualInit", &UIPageView::manualInit)
      .Add("cellTemplate", &UIPageView::cellTemplate)
      .Add("cellFillCount", &UIPageView::cellFillCount)
      .Add("mPageHandle", &UIPageView::mPageHandle)
      .Method("PageTo", static_cast<void (UIPageView::*)(int)>(&UIPageView::PageTo));
}

// Also stores the 0 it puts in place of a negative index, so a later move to page 0 raises no
// event.
int UIPageView::page() { return currentPageIndex = std::max(currentPageIndex, 0); }

void UIPageView::OnStart() {
  if (!manualInit) InitPage(0, 0);
}

void UIPageView::InitPage(int page, int pageMax) {
  // A `pageMax` of 0 keeps the count already set.
  if (pageMax != 0) cellFillCount = pageMax;
  rect = object().Get<ScrollView>();
  if (!rect || !content) return;

  const int count = std::max(cellFillCount, 0);
  content->transform().setSize(transform().size() * Vec2(count, 1));
  FillCell();  // after the resizing, which would carry the cells along with their anchors
  posList.clear();
  // Four pages lie at 0, 1/3, 2/3 and 1. A single page lies at 0, without a division by zero.
  for (int i = 0; i < count; ++i) posList.push_back(static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1)));
  InitPageHandle(count);
  // Must be set before PageTo, which would otherwise put the move off.
  _isInitFinished = true;
  PageTo(page, true);
}

void UIPageView::FillCell() {
  if (!content) return;
  FillWithCopies(*content, cellTemplate, cellFillCount);
  // Going from the end keeps the indices still to be visited valid.
  for (int last = content->childCount() - 1; last >= std::max(cellFillCount, 0); --last) {
    if (SceneObject* spare = content->Child(last)) spare->DestroyNow();
  }
  // Each cell is centred on its page: with pages 300 wide, at 150, 450 and so on.
  float place = 0.5f;
  for (SceneObject* cell : content->children()) {
    const Vec3 position = cell->transform().localPosition();
    cell->transform().setLocalPosition({transform().size().x * place++, position.y, position.z});
  }
}

void UIPageView::PageTo(int index, bool noEffect) {
  if (!_isInitFinished) {
    StartRoutine(PageToOnceReady(index, noEffect));
    return;
  }
  // The range is checked only once the pages are set up.
  if (index < 0 || index >= pageCount()) return;
  if (noEffect) {
    // Stops a slide under way, which would pull the view off the new page.
    stopMove = true;
    rect->setHorizontalNormalizedPosition(posList[index]);
  } else {
    SlideTo(index);
  }
  SetPageIndex(index);
  GetIndex(index);
}

Routine UIPageView::PageToOnceReady(int index, bool noEffect) {
  while (!_isInitFinished) co_await NextFrame();
  PageTo(index, noEffect);
}

void UIPageView::SetPageIndex(int index) {
  // The index is stored before the event, so a handler that asks for the page gets the new one.
  if (std::exchange(currentPageIndex, index) != index) OnPageChanged.Invoke(index);
}

void UIPageView::InitPageHandle(int childCount) {
  if (!mPageHandle) return;
  mPageHandle->Init(0, childCount);
  // InitPage may run again, and without this each run would add another handler.
  mPageHandle->onTabChange.RemoveOwner(*this);
  mPageHandle->onTabChange.Add({this, &UIPageView::OnPageValueChange});
}

void UIPageView::GetIndex(int index) {
  if (mPageHandle) mPageHandle->ToggleTab(index);
}

void UIPageView::OnBeginDrag(const PointerEvent&) {
  if (!_isInitFinished) return;
  isDrag = true;
  startDragHorizontal = rect->horizontalNormalizedPosition();
}

void UIPageView::OnEndDrag(const PointerEvent&) {
  isDrag = false;
  if (posList.empty()) return;
  const float position = rect->horizontalNormalizedPosition();
  const float pages = std::abs(position - startDragHorizontal) * static_cast<float>(pageCount());
  // A short drag past `sensitivity` turns the page. With five pages, going from 0.25 to 0.3 is
  // 0.25 pages: page 1 is still the nearest, and one is added. Longer drags settle on the nearest
  // page.
  const bool isFlick = pages > sensitivity && pages < 0.5f;
  const int onward = !isFlick ? 0 : position > startDragHorizontal ? 1 : -1;
  const auto nearest = std::ranges::min_element(posList, {}, [&](float at) { return std::abs(at - position); });
  const int index = ClampIndex(static_cast<int>(nearest - posList.begin()) + onward, posList.size());
  SetPageIndex(index);
  GetIndex(index);
  SlideTo(index);
}

void UIPageView::SlideTo(int index) {
  targethorizontal = posList[index];
  startTime = 0;
  isDrag = stopMove = false;
}

void UIPageView::OnUpdate() {
  if (isDrag || stopMove) return;
  startTime += Time().delta();
  const float share = Clamp01(startTime * smooting);
  // The share grows with time and applies to what is left, so the slide ends exactly on target:
  // with `smooting` at 4, after a quarter of a second.
  rect->setHorizontalNormalizedPosition(Lerp(rect->horizontalNormalizedPosition(), targethorizontal, share));
  stopMove = share == 1;
}
