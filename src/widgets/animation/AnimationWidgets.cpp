#include "widgets/animation/AnimationWidgets.h"

#include "engine/reflect/TypeRegistry.h"
#include "widgets/animation/TimeTrigger.h"
#include "widgets/animation/UIAmnScale.h"
#include "widgets/animation/UIBhvAmn.h"
#include "widgets/animation/UIButtonItem.h"
#include "widgets/animation/UIImageFlyTo.h"

void RegisterAnimationWidgets(engine::TypeRegistry& types) {
  types.Add<TimeTrigger, UIAmnScale, UIBhvAmn, UIButtonItem, UIImageFlyTo>();
}
