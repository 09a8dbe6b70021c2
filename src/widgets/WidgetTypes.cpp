#include "widgets/WidgetTypes.h"

#include "widgets/animation/AnimationWidgets.h"
#include "widgets/assets/AssetWidgets.h"
#include "widgets/buttons/ButtonWidgets.h"
#include "widgets/fit/FitWidgets.h"
#include "widgets/gray/GrayWidgets.h"
#include "widgets/index/IndexWidgets.h"
#include "widgets/labels/LabelWidgets.h"
#include "widgets/sprites/SpriteWidgets.h"
#include "widgets/waves/WaveWidgets.h"
#include "widgets/windows/WindowWidgets.h"

void RegisterWidgetTypes(engine::TypeRegistry& types) {
  RegisterAnimationWidgets(types);
  RegisterAssetWidgets(types);
  RegisterButtonWidgets(types);
  RegisterFitWidgets(types);
  RegisterGrayWidgets(types);
  RegisterIndexWidgets(types);
  RegisterLabelWidgets(types);
  RegisterSpriteWidgets(types);
  RegisterWaveWidgets(types);
  RegisterWindowWidgets(types);
}
