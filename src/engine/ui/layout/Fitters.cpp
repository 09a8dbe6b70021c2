/*
 * Two controllers that size their own object during the layout pass: one from its preferred size,
 * the other from a ratio and, in some modes, its parent's size. Their setters only mark them
 * dirty, so the new size appears with the next layout.
 */
#include "engine/ui/layout/Fitters.h"

namespace engine {

void ContentSizeFitter::Describe(Fields<ContentSizeFitter>& fields) {
  fields.Add("horizontal", &ContentSizeFitter::horizontal)
      .Add("vertical", &ContentSizeFitter::vertical)
      .Add("margin", &ContentSizeFitter::margin);
}

void ContentSizeFitter::setHorizontal(bool fits) {
  horizontal = fits;
  MarkDirty();
}

void ContentSizeFitter::setVertical(bool fits) {
  vertical = fits;
  MarkDirty();
}

void ContentSizeFitter::Fit(int axis) {
  if (FitsAxis(axis)) SetSize(transform(), axis, FittedSize(axis));
}

void AspectRatioFitter::Describe(Fields<AspectRatioFitter>& fields) {
  fields.Add("mode", &AspectRatioFitter::mode).Add("ratio", &AspectRatioFitter::ratio);
}

void AspectRatioFitter::setRatio(float value) {
  ratio = value;
  MarkDirty();
}

Vec2 AspectRatioFitter::ParentSize() const {
  return object().parent() ? object().parent()->transform().size() : Vec2{0};
}

// Includes the parent's size, so that a resized parent leads to a new fit even when this object
// has not changed.
std::size_t AspectRatioFitter::HashSizes() const { return HashSize(HashSize(0, transform().size()), ParentSize()); }

void AspectRatioFitter::Fit(int /*axis*/) {
  // The height is found by dividing by the ratio.
  if (ratio <= 0) return;
  const Vec2 room = ParentSize();
  float width = transform().size().x;
  switch (mode) {
    case AspectMode::WidthControlsHeight: break;
    case AspectMode::HeightControlsWidth: width = transform().size().y * ratio; break;
    // In a parent of 400 by 300 with a ratio of 2, this gives 400 by 200, and CoverParent gives
    // 600 by 300.
    case AspectMode::FitInParent: width = std::min(room.x, room.y * ratio); break;
    case AspectMode::CoverParent: width = std::max(room.x, room.y * ratio); break;
  }
  transform().setSize({width, width / ratio});
}

}  // namespace engine
