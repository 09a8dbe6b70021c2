#pragma once

#include <vector>

#include "engine/ui/controls/ScrollView.h"
#include "widgets/lists/UIPageHandle.h"

/// Makes the horizontal scroll view on its object a pager, which comes to rest on whole pages. The content's pivot
/// lies on its left edge.
class UIPageView final : public engine::Behaviour, public engine::DragHandler {
 public:
  static void Describe(engine::Fields<UIPageView>& fields);

  int page();
  /// Builds `pageMax` pages (`cellFillCount`, when that is 0) and jumps to `page`.
  void InitPage(int page, int pageMax);
  /// Makes the content hold `cellFillCount` cells, side by side.
  void FillCell();

  /// Slides to a page, or with `noEffect` jumps. Before InitPage it waits for that; an index out of range does nothing.
  void PageTo(int index) { PageTo(index, false); }
  void PageTo(int index, bool noEffect);
  /// Records the page without moving.
  void SetPageIndex(int index);

  void InitPageHandle(int childCount);
  /// Selects that dot.
  void GetIndex(int index);
  void OnPageValueChange(int index) { PageTo(index); }

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

  engine::Event<int> OnPageChanged;
  /// A slide takes one over this many seconds.
  float smooting = 4;
  /// The share of a page that a flick must exceed to turn it.
  float sensitivity = 0.15f;
  /// Leaves InitPage to code.
  bool manualInit = false;
  int cellFillCount = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;

  engine::Routine PageToOnceReady(int index, bool noEffect);
  int pageCount() const { return static_cast<int>(posList.size()); }
  void SlideTo(int index);

  engine::Ref<engine::SceneObject> content;
  engine::Ref<engine::SceneObject> cellTemplate;
  engine::Ref<UIPageHandle> mPageHandle;

  engine::Ref<engine::ScrollView> rect;
  std::vector<float> posList;  // the scroll view's normalised position on each page
  int currentPageIndex = -1;
  float targethorizontal = 0;
  float startDragHorizontal = 0;
  float startTime = 0;  // seconds since the slide began
  bool isDrag = false;
  bool stopMove = true;
  bool _isInitFinished = false;
};
