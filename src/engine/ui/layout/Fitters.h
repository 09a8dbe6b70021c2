#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

/// Gives its object the width or height that its text, image or layout group asks for.
class ContentSizeFitter final : public LayoutController {
 public:
  static void Describe(Fields<ContentSizeFitter>& fields);

  bool FitsAxis(int axis) const { return axis == 0 ? horizontal : vertical; }
  void setHorizontal(bool fits);
  void setVertical(bool fits);
  /// The size that it gives along an axis that it fits.
  float FittedSize(int axis) const { return PreferredSizeOf(object(), axis) + margin[axis]; }

 private:
  void Fit(int axis) override;

  bool horizontal = false;
  bool vertical = false;
  Vec2 margin{0};  // added to the preferred size
};

enum class AspectMode { WidthControlsHeight, HeightControlsWidth, FitInParent, CoverParent };

/// Keeps its object's width and height in one ratio.
class AspectRatioFitter final : public LayoutController {
 public:
  static void Describe(Fields<AspectRatioFitter>& fields);

  /// Width over height.
  void setRatio(float value);

 private:
  void Fit(int axis) override;
  std::size_t HashSizes() const override;
  Vec2 ParentSize() const;

  AspectMode mode = AspectMode::FitInParent;
  float ratio = 1;
};

}  // namespace engine
