#include "widgets/WidgetTypes.h"

#include "widgets/animation/AnimationWidgets.h"
#include "widgets/assets/AssetWidgets.h"
#include "widgets/bars/BarWidgets.h"
#include "widgets/buttons/ButtonWidgets.h"
#include "widgets/fit/FitWidgets.h"
#include "widgets/gray/GrayWidgets.h"
#include "widgets/index/IndexWidgets.h"
#include "widgets/input/InputWidgets.h"
#include "widgets/labels/LabelWidgets.h"
#include "widgets/layout/LayoutWidgets.h"
#include "widgets/lists/ListWidgets.h"
#include "widgets/motion/MotionWidgets.h"
#include "widgets/sprites/SpriteWidgets.h"
#include "widgets/states/StateWidgets.h"
#include "widgets/timers/TimerWidgets.h"
#include "widgets/waves/WaveWidgets.h"
#include "widgets/windows/WindowWidgets.h"

void RegisterWidgetTypes(engine::TypeRegistry& types) {
  RegisterAnimationWidgets(types);
  RegisterAssetWidgets(types);
  RegisterBarWidgets(types);
  RegisterButtonWidgets(types);
  RegisterFitWidgets(types);
  RegisterGrayWidgets(types);
  RegisterIndexWidgets(types);
  RegisterInputWidgets(types);
  RegisterLabelWidgets(types);
  RegisterLayoutWidgets(types);
  RegisterListWidgets(types);
  RegisterMotionWidgets(types);
  RegisterSpriteWidgets(types);
  RegisterStateWidgets(types);
  RegisterTimerWidgets(types);
  RegisterWaveWidgets(types);
  RegisterWindowWidgets(types);
}
