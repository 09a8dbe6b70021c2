/*
 * Makes the bar components known to the type registry. LerpBar isn't registered itself, only the
 * two bars built on it.
 */
#include "widgets/bars/BarWidgets.h"

#include "engine/reflect/TypeRegistry.h"
#include "widgets/bars/LerpBar.h"
#include "widgets/bars/UIAmountBar.h"
#include "widgets/bars/UIAnimateBar.h"
#include "widgets/bars/UIProgressAmount.h"
#include "widgets/bars/UISliderPin.h"

void RegisterBarWidgets(engine::TypeRegistry& types) {
  types.Add<UIAmountBar, UIAmountLerpBar, UIAnimateBar, UIProgressAmount, UISlicedProgressBar, UISliceLerpBar,
            UISliderPin>();
}
