/*
 * Adds the five concrete wave components to the registry; the abstract SineBase and SineColor stay
 * out.
 */
#include "widgets/waves/WaveWidgets.h"

#include "engine/reflect/TypeRegistry.h"
#include "widgets/waves/BhvSine.h"
#include "widgets/waves/BhvSineRotate.h"
#include "widgets/waves/SineColor.h"

void RegisterWaveWidgets(engine::TypeRegistry& types) {
  types.Add<BhvSine, BhvSineGroup, BhvSineRotate, MaterialSineColor, UISineColor>();
}
