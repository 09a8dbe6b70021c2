/*
 * Adds the window components to the registry, among them UIBase and UIPopUpAmnBase, which are
 * usable themselves.
 */
#include "widgets/windows/WindowWidgets.h"

#include "engine/reflect/TypeRegistry.h"
#include "widgets/windows/UIBase.h"
#include "widgets/windows/UIPopAnimate.h"
#include "widgets/windows/UIPopUpMove.h"

void RegisterWindowWidgets(engine::TypeRegistry& types) {
  types.Add<UIBase, UIPopAnimate, UIPopUpAmnBase, UIPopUpMove>();
}
