/*
 * Binds the members of a click report to keys of the same names, with coordinates and sizes
 * carried as text like the rest.
 */
#include "reward/hub/PositionData.h"

#include "engine/reflect/Fields.h"

namespace RBSDKWrapper {

void PositionData::Describe(engine::Fields<PositionData>& fields) {
  // A member added to the struct needs an entry here as well, or reflection does not see it.
  fields.Add("type", &PositionData::type)
      .Add("caseType", &PositionData::caseType)
      .Add("actionDownX", &PositionData::actionDownX)
      .Add("actionDownY", &PositionData::actionDownY)
      .Add("actionUpX", &PositionData::actionUpX)
      .Add("actionUpY", &PositionData::actionUpY)
      .Add("viewOriginRawX", &PositionData::viewOriginRawX)
      .Add("viewOriginRawY", &PositionData::viewOriginRawY)
      .Add("viewWidth", &PositionData::viewWidth)
      .Add("viewHeight", &PositionData::viewHeight)
      .Add("canvasHeight", &PositionData::canvasHeight);
}

}  // namespace RBSDKWrapper
