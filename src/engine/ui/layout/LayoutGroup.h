#pragma once

#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

/// Places the active children of its object. It anchors them at its top left corner.
class LayoutGroup : public LayoutController {
 public:
  static void Describe(Fields<LayoutGroup>& fields);

  /// What the children and the padding need along x (0) or y (1).
  virtual float PreferredSize(int axis) const = 0;

 protected:
  std::vector<SceneObject*> Members() const;
  float PaddingAlong(int axis) const { return padding[axis] + padding[axis + 2]; }
  /// The length inside the padding.
  float RoomAlong(int axis) const { return transform().size()[axis] - PaddingAlong(axis); }
  /// Where content of this length starts, from the left or from the top.
  float StartOf(int axis, float length) const;
  void Place(SceneObject& member, int axis, float start, float size) const;

 private:
  std::size_t HashSizes() const override;

  Vec4 padding{0};  // left, bottom, right, top
  Alignment align = Alignment::Center;
};

/// How a row or a column sizes its children along one axis.
enum class ChildSize {
  /// As they are, unless a layout element or a fitter of theirs says otherwise.
  Own,
  Preferred,
  /// Across the line, all the room; along it, the preferred size and an equal share of what is left.
  Fill,
};

/// Sets the children one after another.
class LinearLayoutGroup : public LayoutGroup {
 public:
  static void Describe(Fields<LinearLayoutGroup>& fields);

  float spacing() const { return mSpacing; }
  void setSpacing(float spacing);

  float PreferredSize(int axis) const override;

 protected:
  explicit LinearLayoutGroup(int mainAxis) : mainAxis(mainAxis) {}

 private:
  void Arrange(int axis) override;
  void ArrangeAlong();
  void ArrangeAcross(int axis);
  ChildSize RuleFor(int axis) const { return axis == 0 ? childWidth : childHeight; }
  float SizeOf(const SceneObject& member, int axis) const;
  float ShareOf(const SceneObject& member) const;

  int mainAxis;
  float mSpacing = 0;
  ChildSize childWidth = ChildSize::Own;
  ChildSize childHeight = ChildSize::Own;
};

/// A row, from left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

/// A column, from top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Cells of one size, row by row from the top left.
class GridLayoutGroup final : public LayoutGroup {
 public:
  static void Describe(Fields<GridLayoutGroup>& fields);

  float PreferredSize(int axis) const override { return SpanOf(axis) + PaddingAlong(axis); }

 private:
  void Arrange(int axis) override;
  int ColumnCount() const;
  float SpanOf(int axis) const;

  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columns = 0;  // 0 for as many as fit
};

}  // namespace engine
