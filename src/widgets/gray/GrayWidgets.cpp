/*
 * Hands the five graying components for sprites, texts and images to the given type registry.
 */
#include "widgets/gray/GrayWidgets.h"

#include "engine/reflect/TypeRegistry.h"
#include "widgets/gray/SpriteGray.h"
#include "widgets/gray/TextGray.h"
#include "widgets/gray/UIImageGray.h"

void RegisterGrayWidgets(engine::TypeRegistry& types) {
  types.Add<SpriteGray, SpriteGraySingle, TextGray, UIImageGray, UIImageGraySingle>();
}
