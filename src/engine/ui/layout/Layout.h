#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Lays out the object and everything below it now, where otherwise that waits for the end of the frame.
void RebuildLayoutNow(SceneObject& object);
/// Says that what the object asks of a layout has changed. Sizes and children are watched without this.
void MarkLayoutDirty(const SceneObject& object);
/// The size that the object asks for along x (0) or y (1): that of its layout element, else of its layout group, else
/// of its graphic; 0 without any.
float PreferredSizeOf(const SceneObject& object, int axis);

/// A component that sets sizes or positions. All widths are settled before any height, so that wrapped text fits.
class LayoutController : public Component {
 public:
  void MarkDirty() { isDirty = true; }
  void OnFieldsChanged() override { MarkDirty(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { MarkDirty(); }
  void OnChildrenChanged() override { MarkDirty(); }

  static void SetSize(Transform& target, int axis, float size);

 private:
  friend class LayoutSystem;

  /// Sets the size of its own object; runs before Arrange.
  virtual void Fit(int /*axis*/) {}
  /// Sets the sizes and positions of the children.
  virtual void Arrange(int /*axis*/) {}
  /// Changes whenever one of the sizes that it works from does.
  virtual std::size_t HashSizes() const;

  bool isDirty = true;
  std::size_t settledSizes = 0;
};

/// Folds a size into a hash.
std::size_t HashSize(std::size_t hash, Vec2 size);

}  // namespace engine
