/*
 * Binds pointer events to calls that are given as data. Each override drops its PointerEvent and
 * passes a Trigger to Raise, so a bound call is not told where the pointer was. Deriving from the
 * handlers is what makes the router choose this object: while enabled, it keeps presses, drags and
 * drops from its ancestors, even with no entry for them.
 */
#pragma once

#include <vector>

#include "engine/input/Handlers.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// OnPrepareDrag and OnDeselect have no value here, so they keep their empty defaults and cannot be
// bound.
enum class Trigger { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag, Drop, Select, UpdateSelected };

/// Takes its object's pointer events, drags included, and makes the calls that a template binds to them. The wheel
/// passes it by.
class EventTrigger : public Behaviour,
                     public PressHandler,
                     public ClickHandler,
                     public HoverHandler,
                     public DragHandler,
                     public DropHandler,
                     public SelectHandler {
 public:
  struct Entry {
    static void Describe(Fields<Entry>& fields);

    // An entry that names no trigger answers to clicks.
    Trigger on = Trigger::Click;
    Event<> call;
  };

  static void Describe(Fields<EventTrigger>& fields);

  void OnPointerDown(const PointerEvent&) override { Raise(Trigger::Down); }
  void OnPointerUp(const PointerEvent&) override { Raise(Trigger::Up); }
  void OnPointerClick(const PointerEvent&) override { Raise(Trigger::Click); }
  void OnPointerEnter(const PointerEvent&) override { Raise(Trigger::Enter); }
  void OnPointerExit(const PointerEvent&) override { Raise(Trigger::Exit); }
  void OnBeginDrag(const PointerEvent&) override { Raise(Trigger::BeginDrag); }
  void OnDrag(const PointerEvent&) override { Raise(Trigger::Drag); }
  void OnEndDrag(const PointerEvent&) override { Raise(Trigger::EndDrag); }
  void OnDrop(const PointerEvent&) override { Raise(Trigger::Drop); }
  void OnSelect(const PointerEvent&) override { Raise(Trigger::Select); }
  void OnUpdateSelected(const PointerEvent&) override { Raise(Trigger::UpdateSelected); }

 private:
  void Raise(Trigger trigger) const;

  std::vector<Entry> entries;
};

}  // namespace engine
