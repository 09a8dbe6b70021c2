/*
 * Finds controllers that are dirty or whose sizes no longer match their stored hash, and lays out
 * the trees they belong to. Enabled controllers register with LayoutSystem, which runs Settle in
 * the layout phase. Each rebuild takes a whole tree through x and then y, and afterwards stores
 * fresh hashes, so that its own changes do not count as new ones.
 */
#include "engine/ui/layout/Layout.h"

#include <bit>

#include "engine/core/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

constexpr int kMostRounds = 4;  // one layout may unsettle another; two that fight must not hang the frame

template <class Visit>
void ForEachController(const SceneObject& object, Visit visit) {
  for (const auto& component : object.components()) {
    auto* controller = component->As<LayoutController>();
    if (controller && controller->enabled()) visit(*controller);
  }
}

bool IsInGroup(const SceneObject& object) {
  const auto* group = object.parent() ? object.parent()->Get<LayoutGroup>() : nullptr;
  return group && group->enabled();
}

}  // namespace

/// Lays out, once a frame, the trees in which something has changed.
class LayoutSystem final : public Object {
 public:
  LayoutSystem() { Runtime::Current().Join(Phase::Layout, {this, &LayoutSystem::Settle}); }

  // Leaves dirty flags and hashes as they are, so a tree rebuilt through RebuildLayoutNow may be
  // laid out again by Settle.
  static void Rebuild(SceneObject& object) {
    Apply(object, 0);
    Apply(object, 1);
  }

  std::vector<Ref<LayoutController>> controllers;

 private:
  // Parents go before children, because a child's Fit may depend on the size that its parent's
  // Arrange has just given it.
  static void Apply(SceneObject& object, int axis) {
    ForEachController(object, [&](LayoutController& controller) { controller.Fit(axis); });
    ForEachController(object, [&](LayoutController& controller) { controller.Arrange(axis); });
    for (SceneObject* child : object.children()) {
      if (child->activeSelf()) Apply(*child, axis);
    }
  }

  // Covers the whole tree, so that other controllers in it do not start the same rebuild again. If
  // a later rebuild resizes one of them, its hash differs and the next round picks it up.
  static void MarkSettled(const SceneObject& object) {
    ForEachController(object, [](LayoutController& controller) {
      controller.isDirty = false;
      controller.settledSizes = controller.HashSizes();
    });
    for (const SceneObject* child : object.children()) {
      if (child->activeSelf()) MarkSettled(*child);
    }
  }

  void Settle() {
    for (int round = 0; round < kMostRounds && RebuildChanged(); ++round) {
    }
  }

  bool RebuildChanged() {
    bool hasRebuilt = false;
    for (LayoutController* controller : controllers) {
      if (!controller || (!controller->isDirty && controller->settledSizes == controller->HashSizes())) continue;
      // A group places its children by their sizes, so the rebuild starts at the outermost group
      // in an unbroken chain. For a text in a row in a column, that is the column.
      SceneObject* top = &controller->object();
      while (IsInGroup(*top)) top = top->parent();
      Rebuild(*top);
      MarkSettled(*top);
      hasRebuilt = true;
    }
    return hasRebuilt;
  }
};

void RebuildLayoutNow(SceneObject& object) { LayoutSystem::Rebuild(object); }

void MarkLayoutDirty(const SceneObject& object) {
  const auto mark = [](LayoutController& controller) { controller.MarkDirty(); };
  ForEachController(object, mark);
  // The parent's layout may depend on what this object asks for.
  if (object.parent()) ForEachController(*object.parent(), mark);
}

float PreferredSizeOf(const SceneObject& object, int axis) {
  const auto* element = LayoutElement::Of(object);
  // A negative size means no wish along that axis, so an element can fix the width and leave the
  // height to the group or graphic.
  if (element && element->PreferredSize(axis) >= 0) return element->PreferredSize(axis);
  if (const auto* group = object.Get<LayoutGroup>(); group && group->enabled()) return group->PreferredSize(axis);
  auto* graphic = object.Get<Graphic>();
  return graphic && graphic->enabled() ? graphic->PreferredSize(axis) : 0;
}

void LayoutController::OnEnable() {
  MarkLayoutDirty(object());
  Single<LayoutSystem>().controllers.push_back(this);
}

void LayoutController::OnDisable() {
  MarkLayoutDirty(object());
  // Also clears out entries whose controller is gone.
  std::erase_if(Single<LayoutSystem>().controllers, [&](LayoutController* known) { return !known || known == this; });
}

void LayoutController::SetSize(Transform& target, int axis, float size) {
  Vec2 delta = target.sizeDelta();
  // Size less delta is the part that comes from the anchors. With 400 from the anchors and a delta
  // of -20, the size is 380; asking for 300 makes the delta -100.
  delta[axis] = size - (target.size()[axis] - delta[axis]);
  target.setSizeDelta(delta);
}

std::size_t LayoutController::HashSizes() const { return HashSize(0, transform().size()); }

std::size_t HashSize(std::size_t hash, Vec2 size) {
  constexpr std::size_t kPrime = 1099511628211;
  // Works on the bits of each float, in order, so 100 by 50 and 50 by 100 give different hashes.
  hash = (hash ^ std::bit_cast<std::uint32_t>(size.x)) * kPrime;
  return (hash ^ std::bit_cast<std::uint32_t>(size.y)) * kPrime;
}

}  // namespace engine
