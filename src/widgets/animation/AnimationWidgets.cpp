/*
 * Registers the widgets of the animation folder alone, in two calls. They are the same ten classes
 * as in the first call of `RegisterWidgetTypes`, so a class added to or removed from one list must
 * be considered for the other.
 */
#include "widgets/animation/AnimationWidgets.h"

#include "engine/reflect/TypeRegistry.h"
#include "widgets/animation/DelayActAnimator.h"
#include "widgets/animation/PresetTween.h"
#include "widgets/animation/TimeTrigger.h"
#include "widgets/animation/UIAmnScale.h"
#include "widgets/animation/UIBhvAmn.h"
#include "widgets/animation/UIButtonItem.h"
#include "widgets/animation/UIGroupAnimate.h"
#include "widgets/animation/UIGroupFade.h"
#include "widgets/animation/UIHorseRaceLamp.h"
#include "widgets/animation/UIImageFlyTo.h"

void RegisterAnimationWidgets(engine::TypeRegistry& types) {
  types.Add<TimeTrigger, UIAmnScale, UIBhvAmn, UIButtonItem, UIImageFlyTo>();
  types.Add<DelayActAnimator, PresetTween, UIGroupAnimate, UIGroupFade, UIHorseRaceLamp>();
}
