/*
 * Adds the two life countdowns and the interval timer to the registry.
 */
#include "widgets/timers/TimerWidgets.h"

#include "engine/reflect/TypeRegistry.h"
#include "widgets/timers/BhvTimer.h"
#include "widgets/timers/LifeTimes.h"

void RegisterTimerWidgets(engine::TypeRegistry& types) { types.Add<BhvLifeTime, BhvEasyRecycle, BhvTimer>(); }
