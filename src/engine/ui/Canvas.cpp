/*
 * Paints the tree of a canvas and finds the graphic under a screen point by walking that tree in
 * the opposite order. Draw hands the tree to a Painter, which changes alpha and clip in the draw
 * list's state on the way down and puts them back on the way up. Hit testing and clipping rest on
 * the free functions at the end, which convert between the screen, the world and an object's own
 * plane. These go through the main camera unless the object's outermost canvas is a screen canvas,
 * which FitToScreen lays exactly over the screen.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <ranges>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectClip.h"

namespace engine {
namespace {

constexpr int kStartOrder = -1000;  // others read their rectangles as they come up

template <class T>
T* Enabled(const SceneObject& object) {
  T* component = object.Get<T>();
  return component && component->enabled() ? component : nullptr;
}

/// The camera that the object is seen through; null on a screen canvas.
const Camera* CameraFor(const SceneObject& object) {
  const Canvas* canvas = Canvas::RootOf(object);
  return canvas && canvas->isScreenSpace() ? nullptr : Camera::Main();
}

Vec2 WorldToScreen(const SceneObject& object, Vec3 world) {
  const Camera* camera = CameraFor(object);
  return camera ? camera->WorldToScreenPoint(world) : world;
}

Vec3 ScreenToWorld(const SceneObject& object, Vec2 screen) {
  const Camera* camera = CameraFor(object);
  return {camera ? Vec2(camera->ScreenToWorldPoint({screen, 0})) : screen, object.transform().position().z};
}

/// The point of the object's plane that is seen at a screen point; none while the plane is edge-on or has no size.
std::optional<Vec2> PlanePointAt(const SceneObject& object, Vec2 screen) {
  // The matrix's first two columns, cut to x and y, say how the object's axes lie in the world,
  // and its fourth where the origin is. On a screen canvas, an object at (100, 50) with scale 2
  // maps screen point (120, 60) to (10, 5). A determinant near zero has no usable inverse.
  const Mat4& matrix = object.transform().localToWorld();
  const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
  if (std::abs(glm::determinant(axes)) < 1e-12f) return std::nullopt;
  return glm::inverse(axes) * (Vec2(ScreenToWorld(object, screen)) - Vec2(matrix[3]));
}

class Painter {
 public:
  Painter(DrawList& list, float pixelsPerUnit) : list(list), pixelsPerUnit(pixelsPerUnit) {}

  void PaintTree(const SceneObject& object) {
    // Alphas multiply on the way down: a group of 0.5 within another of 0.5 paints at 0.25. At
    // zero the whole subtree is skipped. The old value must come back, or the next sibling would
    // fade too.
    const float outerAlpha = list.state.alpha;
    if (const auto* group = Enabled<CanvasGroup>(object)) list.state.alpha *= group->alpha();
    if (list.state.alpha > 0) {
      PaintComponents(object);
      PaintChildren(object);
    }
    list.state.alpha = outerAlpha;
  }

 private:
  void PaintComponents(const SceneObject& object) {
    for (const auto& component : object.components()) {
      if (!component->enabled()) continue;
      if (auto* graphic = component->As<Graphic>()) {
        graphic->Draw(list, pixelsPerUnit);
      } else if (auto* renderer = component->As<Renderer>()) {
        // A canvas is itself a group on the object being painted, so drawing groups here would
        // make it paint itself without end. Groups on children are drawn by PaintChildren.
        if (!renderer->isGroup() && !renderer->overrideSorting()) renderer->Draw(list);
      }
    }
  }

  void PaintChildren(const SceneObject& object) {
    if (object.children().empty()) return;
    // The clip is set after the object's own components are painted, so it cuts the children but
    // not the object's own graphic.
    const std::optional<Rect> outerClip = list.state.clip;
    if (Enabled<RectClip>(object)) list.ClipTo(ScreenRectOf(object));
    for (const SceneObject* child : object.children()) {
      if (!child->activeSelf()) continue;
      // A group paints its own subtree, with the alpha and clip reached so far. If it is disabled,
      // nothing below it is painted; if it overrides sorting, it is left out of this walk.
      Renderer* group = Renderer::GroupOn(*child);
      if (!group) {
        PaintTree(*child);
      } else if (group->enabled() && !group->overrideSorting()) {
        group->Draw(list);
      }
    }
    list.state.clip = outerClip;
  }

  DrawList& list;
  float pixelsPerUnit;
};

/// Whether the groups on and above the object let the pointer hit it.
bool GroupsBlockRaycasts(const SceneObject* object) {
  for (; object; object = object->parent()) {
    const auto* group = Enabled<CanvasGroup>(*object);
    if (group && !group->blocksRaycasts) return false;
  }
  return true;
}

// Children are painted after their parent and in order, so the last child is tried first and the
// object itself last: the first hit is the uppermost. As in painting, a clip limits the children
// but not the object's own graphic.
Graphic* FindHit(const SceneObject& object, Vec2 screen) {
  if (const auto* group = Enabled<CanvasGroup>(object); group && !group->blocksRaycasts) return nullptr;
  if (!Enabled<RectClip>(object) || ScreenRectOf(object).Contains(screen)) {
    for (const SceneObject* child : object.children() | std::views::reverse) {
      const auto* inner = child->Get<Canvas>();
      if (!child->activeSelf() || (inner && (!inner->enabled() || inner->overrideSorting()))) continue;
      if (Graphic* hit = FindHit(*child, screen)) return hit;
    }
  }
  auto* graphic = Enabled<Graphic>(object);
  const bool isHit =
      graphic && graphic->raycastTarget && RectContainsScreenPoint(object, screen, graphic->raycastMargin);
  return isHit ? graphic : nullptr;
}

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
  fields.Inherit<Renderer>()
      .Add("mode", &Canvas::mode)
      .Add("referenceSize", &Canvas::referenceSize)
      .Add("match", &Canvas::match)
      .StartOrder(kStartOrder);
}

Canvas* Canvas::RootOf(const SceneObject& object) {
  Canvas* outermost = nullptr;
  // The walk goes on to the top instead of stopping at the first canvas found, and a disabled
  // canvas counts as well.
  for (const SceneObject* above = &object; above; above = above->parent()) {
    if (auto* canvas = above->Get<Canvas>()) outermost = canvas;
  }
  return outermost;
}

float Canvas::scaleFactor() const {
  const Canvas& outermost = root();
  if (outermost.mode == CanvasMode::World) return 1;
  // On a 2160 x 2400 screen with a reference of 1080 x 1920 the ratios are 2 and 1.25. A negative
  // match takes the smaller, 1.25; a match of 0 gives 2, 1 gives 1.25, and 0.5 gives about 1.58.
  const Vec2 ratio = Screen().size() / outermost.referenceSize;
  if (outermost.match < 0) return std::min(ratio.x, ratio.y);
  return std::pow(ratio.x, 1 - outermost.match) * std::pow(ratio.y, outermost.match);
}

void Canvas::setMatchWidthOrHeight(float value) {
  match = Clamp01(value);
  FitToScreen();
}

Vec2 Canvas::WorldToScreenPoint(Vec3 world) const { return WorldToScreen(object(), world); }

Vec3 Canvas::ScreenToWorldPoint(Vec2 screen) const { return ScreenToWorld(object(), screen); }

Graphic* Canvas::GraphicAt(Vec2 screen) const {
  // FindHit looks at groups from this object downwards, so those above it are checked first.
  return isActiveAndEnabled() && GroupsBlockRaycasts(object().parent()) ? FindHit(object(), screen) : nullptr;
}

void Canvas::Draw(DrawList& list) {
  const float outerAlpha = list.state.alpha;
  // A canvas with its own place in the order is not reached through its parents' walk, so their
  // fading is multiplied in here. For a nested one the list's alpha already holds it, and it would
  // count twice. The canvas's own group is left to PaintTree.
  if (object().parent() && isSortedAlone()) list.state.alpha *= CanvasGroup::AlphaOf(*object().parent());
  Painter(list, scaleFactor() * list.pixelDensity()).PaintTree(object());
  list.state.alpha = outerAlpha;
}

void Canvas::FitToScreen() {
  // Inner canvases and world canvases keep the transform they were given.
  if (&root() != this || mode != CanvasMode::Screen) return;
  // Size times scale gives the screen again: at scale 1.25 a 2160 x 2400 screen makes a canvas of
  // 1728 x 1920 units. The centred pivot goes with the position at the middle of the screen.
  const float scale = scaleFactor();
  transform().setPivot(Vec2{0.5f});
  transform().setSize(Screen().size() / scale);
  transform().setLocalScale(scale);
  transform().setPosition({Screen().size() / 2.0f, 0});
}

Vec2 ScreenToLocalPoint(const SceneObject& object, Vec2 screen) {
  return PlanePointAt(object, screen).value_or(Vec2{0});
}

Vec2 LocalToScreenPoint(const SceneObject& object, Vec2 local) {
  return WorldToScreen(object, object.transform().TransformPoint({local, 0}));
}

Rect ScreenRectOf(const SceneObject& object) {
  const Rect world = object.transform().worldRect();
  const Vec2 a = WorldToScreen(object, {world.min, 0});
  const Vec2 b = WorldToScreen(object, {world.max, 0});
  return {glm::min(a, b), glm::max(a, b)};
}

// The test is made in the object's own space, so a turned object is hit by its true shape and the
// margin scales with it. With no point on the plane there is no hit, whereas ScreenToLocalPoint
// falls back to (0, 0).
bool RectContainsScreenPoint(const SceneObject& object, Vec2 screen, float margin) {
  const std::optional<Vec2> local = PlanePointAt(object, screen);
  const Rect rect = object.transform().rect();
  return local && Rect{rect.min - margin, rect.max + margin}.Contains(*local);
}

}  // namespace engine
