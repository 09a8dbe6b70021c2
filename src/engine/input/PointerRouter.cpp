/*
 * Finds who should hear each input event and calls their handlers. A move casts a ray and keeps
 * the hit; a press fixes its press and drag targets from that hit, and they stay until the
 * release, wherever the pointer goes. Handlers may hide or destroy objects at any step, so targets
 * are kept as Target and asked for again before each call, where a lost one becomes null and is
 * skipped.
 */
#include "engine/input/PointerRouter.h"

#include <algorithm>
#include <utility>

#include "engine/input/Raycaster.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

/// The nearest object from `hit` upwards with one of these handlers; null too when a group has switched it off.
template <class... Handlers>
SceneObject* NearestWith(SceneObject* hit) {
  while (hit && !(HandlerOn<Handlers>(*hit) || ...)) hit = hit->parent();
  // A group that forbids interaction ends the search with null; the event does not pass on to an
  // object further up.
  return hit && CanvasGroup::AllowsInteraction(*hit) ? hit : nullptr;
}

SceneObject* PressTargetFor(SceneObject* hit) { return NearestWith<PressHandler, ClickHandler>(hit); }

}  // namespace

bool PointerRouter::IsOverUi() const { return pressBeganOnUi || RaycastUi(event.position); }

SceneObject* PointerRouter::PressTargetAt(Vec2 screen) { return PressTargetFor(RaycastUi(screen)); }

void PointerRouter::Select(SceneObject* object) {
  SceneObject* previous = selected();
  if (object == previous) return;
  // Set before anyone is told, so OnDeselect already sees the new selection. If that handler
  // selects something else or hides this object, the check below leaves out OnSelect.
  selection = object;
  ExecuteHandler(previous, &SelectHandler::OnDeselect, event);
  if (selected() == object) ExecuteHandler(object, &SelectHandler::OnSelect, event);
}

bool PointerRouter::wantsText() const { return selected() && HandlerOn<KeyboardHandler>(*selected()); }

void PointerRouter::BeginFrame() {
  // Cleared one frame after the release, not in it, because BeginFrame runs before the frame's
  // input.
  if (!isHeld) pressBeganOnUi = false;
  ExecuteHandler(selected(), &SelectHandler::OnUpdateSelected, event);
}

void PointerRouter::Move(Vec2 position) {
  event.delta = position - event.position;
  event.position = position;
  Hover();
  if (!isHeld || event.delta == Vec2{0}) return;
  if (!isDragging) BeginDragIfFarEnough();
  if (isDragging) ExecuteHandler(dragged.get(), &DragHandler::OnDrag, event);
}

void PointerRouter::Press() {
  // With no object to release on, the old press gets its OnPointerUp but neither a click nor a
  // drop.
  if (isHeld) EndPress(nullptr);  // its release was lost, as to another window
  isHeld = true;
  pressBeganOnUi = event.hit != nullptr;
  event.pressPosition = event.position;
  pressed = PressTargetFor(event.hit);
  dragged = NearestWith<DragHandler>(event.hit);
  Select(NearestWith<SelectHandler>(event.hit));
  ExecuteHandler(pressed.get(), &PressHandler::OnPointerDown, event);
  ExecuteHandler(dragged.get(), &DragHandler::OnPrepareDrag, event);
}

void PointerRouter::Release() { EndPress(event.hit); }

void PointerRouter::Scroll(float notches) {
  Hover();
  event.scroll = notches;
  ExecuteHandler(NearestWith<ScrollHandler>(event.hit), &ScrollHandler::OnScroll, event);
  event.scroll = 0;
}

void PointerRouter::Type(std::string_view text) { ExecuteHandler(selected(), &KeyboardHandler::OnText, text); }

void PointerRouter::PressKey(Key key) { ExecuteHandler(selected(), &KeyboardHandler::OnKey, key); }

void PointerRouter::Hover() {
  event.hit = RaycastUi(event.position);
  const std::vector<Target> before = std::exchange(hovered, {});
  for (SceneObject* object = event.hit; object; object = object->parent()) {
    if (HandlerOn<HoverHandler>(*object)) hovered.emplace_back(object);
  }
  // Compares the old and new chains, so a parent common to both hears nothing when the pointer
  // passes between its children. Both lists are complete before the first call, and exits come
  // before enters.
  const auto tellThoseMissing = [this](const std::vector<Target>& these, const std::vector<Target>& from, auto method) {
    for (const Target& target : these) {
      if (std::ranges::count(from, target.get(), &Target::get) == 0) ExecuteHandler(target.get(), method, event);
    }
  };
  tellThoseMissing(before, hovered, &HoverHandler::OnPointerExit);
  tellThoseMissing(hovered, before, &HoverHandler::OnPointerEnter);
}

void PointerRouter::BeginDragIfFarEnough() {
  const DragHandler* handler = dragged.get() ? HandlerOn<DragHandler>(*dragged.get()) : nullptr;
  // Measured from the press, not from the last move: with a threshold of 24, a press at x = 100
  // becomes a drag at 124, however small the steps.
  if (!handler || glm::distance(event.position, event.pressPosition) < handler->dragThreshold()) return;
  isDragging = true;
  event.dragged = dragged.get();
  // The drag takes the press from a different object, which gets its OnPointerUp now and no click
  // later. An object that is both keeps its press and may still be clicked on release.
  if (pressed.get() != dragged.get()) {
    ExecuteHandler(std::exchange(pressed, {}).get(), &PressHandler::OnPointerUp, event);
  }
  ExecuteHandler(dragged.get(), &DragHandler::OnBeginDrag, event);
}

void PointerRouter::EndPress(SceneObject* releasedOn) {
  // Settled before any handler has changed the scene.
  const bool isClick = PressTargetFor(releasedOn) == pressed.get();
  const Target dropTarget = NearestWith<DropHandler>(releasedOn);

  ExecuteHandler(pressed.get(), &PressHandler::OnPointerUp, event);
  if (isClick) ExecuteHandler(pressed.get(), &ClickHandler::OnPointerClick, event);
  if (isDragging && dragged.get()) {
    // The drop comes before the end of the drag, while event.dragged still names the object for
    // the receiver.
    ExecuteHandler(dropTarget.get(), &DropHandler::OnDrop, event);
    ExecuteHandler(dragged.get(), &DragHandler::OnEndDrag, event);
  }
  pressed = dragged = {};
  event.dragged = nullptr;
  isHeld = isDragging = false;
}

}  // namespace engine
