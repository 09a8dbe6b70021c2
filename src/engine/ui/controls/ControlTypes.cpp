/*
 * Adds the component types that answer the pointer to a type registry, in two batches: the single
 * controls with their input helpers, then the scrolling views. RecyclingView itself is not added,
 * only the list and the grid built on it.
 */
#include "engine/ui/controls/ControlTypes.h"

#include "engine/input/EventTrigger.h"
#include "engine/input/Raycaster.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/controls/RecyclingGrid.h"
#include "engine/ui/controls/RecyclingList.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace engine {

void RegisterControlTypes(TypeRegistry& types) {
  types.Add<Raycaster, EventTrigger, Button, Toggle, ToggleGroup, Slider, InputField, Joystick, ActionButton>();
  types.Add<ScrollView, RecyclingList, RecyclingGrid>();
}

}  // namespace engine
