/*
 * Hands the input components to the registry in two calls; a new component needs its header
 * included and its type named here.
 */
#include "widgets/input/InputWidgets.h"

#include "engine/reflect/TypeRegistry.h"
#include "widgets/input/CameraSurround.h"
#include "widgets/input/DragRaycast.h"
#include "widgets/input/InputPhoneVibrate.h"
#include "widgets/input/UIMobileInput.h"

void RegisterInputWidgets(engine::TypeRegistry& types) {
  using namespace Dax::DragRaycast;
  types.Add<CameraSurround, InputPhoneVibrate, UIMobileInput>();
  types.Add<UIDragRaycast, DragRaycastReceiver, DragRaycastManager>();
}
