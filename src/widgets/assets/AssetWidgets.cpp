/*
 * Makes the shared data list components known to the type registry.
 */
#include "widgets/assets/AssetWidgets.h"

#include "engine/reflect/TypeRegistry.h"
#include "widgets/assets/DataLists.h"

void RegisterAssetWidgets(engine::TypeRegistry& types) {
  types.Add<ColorArray, PositionArray, ScriptableObjectList, ScriptableSpriteList>();
}
