#include "game/GameTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/BoardTypes.h"
#include "game/hud/ScreenTypes.h"
#include "game/props/PropTypes.h"
#include "game/scene/Speak.h"
#include "game/scene/TestFit.h"
#include "game/scene/UIRepeatMove.h"

void RegisterGameTypes(engine::TypeRegistry& types) {
  RegisterBoardTypes(types);
  RegisterPropTypes(types);
  RegisterScreenTypes(types);
  types.Add<Speak, TestFit, UIRepeatMove>();
}
