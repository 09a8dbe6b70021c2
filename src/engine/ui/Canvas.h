#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Graphic;

enum class CanvasMode {
  /// World positions below the canvas are logical pixels, and its rectangle is the screen.
  Screen,
  /// It lies in the world like a sprite, seen through the main camera; a scale of 0.01 makes its units pixels.
  World,
};

/// Paints the graphics and renderers on and below its object, in hierarchy order.
///
/// The outermost canvas decides the mode and the scale for all within it. An inner one with `overrideSorting` takes a
/// place of its own in the order; it still fades with the groups above it, but is not clipped from above.
class Canvas final : public Renderer {
 public:
  static void Describe(Fields<Canvas>& fields);

  /// The outermost canvas on or above the object; null when there is none.
  static Canvas* RootOf(const SceneObject& object);
  const Canvas& root() const { return *RootOf(object()); }
  /// Whether it has a place of its own in the order: it is outermost or overrides sorting.
  bool isSortedAlone() const { return overrideSorting() || &root() == this; }

  /// Logical pixels to one unit of a screen canvas; 1 in the world.
  float scaleFactor() const;
  /// Scales the reference size to the screen's width (0), its height (1) or between. Until this is set, the whole
  /// reference size is kept in view.
  void setMatchWidthOrHeight(float match);
  float matchWidthOrHeight() const { return match; }

  /// Between the screen and the world space of the objects below this canvas.
  Vec2 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec2 screen) const;

  /// The uppermost raycast target at a screen point, of those that this canvas paints; null when there is none.
  /// Clips and canvas groups count.
  Graphic* GraphicAt(Vec2 screen) const;

  void Draw(DrawList& list) override;
  bool isGroup() const override { return true; }
  bool isScreenSpace() const override { return root().mode == CanvasMode::Screen; }
  void OnFieldsChanged() override { FitToScreen(); }

 private:
  void OnCreate() override { FitToScreen(); }
  void OnParentChanged() override { FitToScreen(); }
  void FitToScreen();

  CanvasMode mode = CanvasMode::Screen;
  Vec2 referenceSize{1080, 1920};
  float match = -1;
};

/// A screen point in the object's own space, where `transform().rect()` lies. Off a canvas, the main camera is used.
Vec2 ScreenToLocalPoint(const SceneObject& object, Vec2 screen);
/// Where a point of the object's own space is on the screen; by default its pivot.
Vec2 LocalToScreenPoint(const SceneObject& object, Vec2 local = Vec2{0});
/// The upright bounds of the object's rectangle on the screen.
Rect ScreenRectOf(const SceneObject& object);
/// Whether the screen point lies in the object's rectangle, grown by `margin` on every side.
bool RectContainsScreenPoint(const SceneObject& object, Vec2 screen, float margin = 0);

}  // namespace engine
