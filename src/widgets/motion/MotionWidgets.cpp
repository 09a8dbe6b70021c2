/*
 * Adds the motion behaviours to the engine's type registry in one call. Each of them has a static
 * Describe that lists its fields; a new behaviour needs an entry here too.
 */
#include "widgets/motion/MotionWidgets.h"

#include "engine/reflect/TypeRegistry.h"
#include "widgets/motion/BhvBullet.h"
#include "widgets/motion/BhvMoveTo.h"
#include "widgets/motion/BhvShake.h"
#include "widgets/motion/BhvTrackTo.h"
#include "widgets/motion/Followers.h"
#include "widgets/motion/Rotators.h"
#include "widgets/motion/Scrollers.h"

void RegisterMotionWidgets(engine::TypeRegistry& types) {
  types.Add<BhvBullet, BhvMoveTo, BhvShake, BhvTrackTo, BhvPin, BhvCameraFollow, UIAmnMove, MoveRepeat>();
  types.Add<BhvRotate, BhvRotateAlone, BhvRotateAround, BhvAngleClamp>();
}
