/*
 * Adds the seven layout components to the type registry in one call, so a caller needs none of the
 * widget headers.
 */
#include "widgets/layout/LayoutWidgets.h"

#include "engine/reflect/TypeRegistry.h"
#include "widgets/layout/Bhv3DShapeLayout.h"
#include "widgets/layout/BhvHexLayout.h"
#include "widgets/layout/BhvLineLayout.h"
#include "widgets/layout/CircleLayouts.h"
#include "widgets/layout/UIGridPattern.h"
#include "widgets/layout/UILayoutFill.h"

void RegisterLayoutWidgets(engine::TypeRegistry& types) {
  types.Add<Bhv3DShapeLayout, BhvHexLayout, BhvLineLayout, BhvCircleLayout, BhvCircle2D, UIGridPattern, UILayoutFill>();
}
