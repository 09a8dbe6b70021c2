/*
 * Adds the four list and page components to the type registry in one call.
 */
#include "widgets/lists/ListWidgets.h"

#include "engine/reflect/TypeRegistry.h"
#include "widgets/lists/UIDisplayList.h"
#include "widgets/lists/UIDropList.h"
#include "widgets/lists/UIPageView.h"

void RegisterListWidgets(engine::TypeRegistry& types) {
  types.Add<UIDisplayList, UIDropList, UIPageHandle, UIPageView>();
}
