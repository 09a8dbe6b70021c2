/*
 * Hands eight sprite components to the registry in two calls. They are named as template
 * arguments, so a further widget needs both its header included here and its name in a list.
 */
#include "widgets/sprites/SpriteWidgets.h"

#include "engine/reflect/TypeRegistry.h"
#include "widgets/sprites/BhvAtlasAnimate.h"
#include "widgets/sprites/BhvAtlasFrame.h"
#include "widgets/sprites/BhvSpriteIndex.h"
#include "widgets/sprites/BhvTextureIndex.h"
#include "widgets/sprites/UIAtlasFrame.h"
#include "widgets/sprites/UIFrameAnimate.h"
#include "widgets/sprites/UIScrollImage.h"
#include "widgets/sprites/UVLooper.h"

void RegisterSpriteWidgets(engine::TypeRegistry& types) {
  types.Add<BhvAtlasAnimate, BhvAtlasFrame, BhvSpriteIndex, BhvTextureIndex, UIAtlasFrame, UVLooper>();
  types.Add<UIFrameAnimate, UIScrollImage>();
}
