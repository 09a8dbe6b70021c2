#include "reward/RewardTypes.h"

#include "engine/reflect/TypeRegistry.h"

void RegisterRewardTypes(engine::TypeRegistry&) {}
