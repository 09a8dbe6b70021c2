#include "game/GameTypes.h"

#include "game/BoardTypes.h"
#include "game/hud/ScreenTypes.h"
#include "game/props/PropTypes.h"

void RegisterGameTypes(engine::TypeRegistry& types) {
  RegisterBoardTypes(types);
  RegisterPropTypes(types);
  RegisterScreenTypes(types);
}
