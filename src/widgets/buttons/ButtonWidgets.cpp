#include "widgets/buttons/ButtonWidgets.h"

#include "engine/reflect/TypeRegistry.h"
#include "widgets/buttons/EventForward.h"
#include "widgets/buttons/EventTriggerListener.h"
#include "widgets/buttons/UIButtonGroup.h"
#include "widgets/buttons/UIGroupTab.h"
#include "widgets/buttons/UIInputCounter.h"
#include "widgets/buttons/UISettingButton.h"
#include "widgets/buttons/UIToggle.h"

void RegisterButtonWidgets(engine::TypeRegistry& types) {
  types.Add<EventForward, EventTriggerListener, UIButtonGroup, UISettingButton, UIToggle>();
  types.Add<UIGroupTab, UIInputCounter>();
}
