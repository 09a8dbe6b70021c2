/*
 * Adds the component state machine and three animator state behaviours to the registry.
 */
#include "widgets/states/StateWidgets.h"

#include "engine/reflect/TypeRegistry.h"
#include "widgets/states/AnimatorStates.h"
#include "widgets/states/BhvFSM.h"

void RegisterStateWidgets(engine::TypeRegistry& types) {
  types.Add<BhvFSM, FSMClearSignals, FSMMessagePass, FSMRandomValue>();
}
