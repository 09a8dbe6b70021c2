/*
 * Enters the game's screens, windows, map pieces and remaining panels in the type registry, one
 * call for each group. Those shown with a static Describe, such as UIGame and UITapTapHealthTip,
 * list there the names of the fields and methods they expose.
 */
#include "game/hud/ScreenTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/developer/EditorTheme.h"
#include "game/developer/UIDoor.h"
#include "game/health/UITapTapHealthTip.h"
#include "game/hud/PackageModuleCtrl.h"
#include "game/hud/UIGame.h"
#include "game/loading/UILoading.h"
#include "game/map/LvItem.h"
#include "game/map/Map.h"
#include "game/map/Package.h"
#include "game/windows/UIPassLvAmn.h"
#include "game/windows/UIPassLvPopUp.h"
#include "game/windows/UIPropGainPopUp.h"
#include "game/windows/UITaskTipPopUp.h"
#include "game/windows/UIUserSetting.h"

void RegisterScreenTypes(engine::TypeRegistry& types) {
  types.Add<UILoading, UIGame, PackageModuleCtrl>();
  types.Add<UITaskTipPopUp, UITaskItem, UIPropGainPopUp, UIPassLvAmn, UIPassLvPopUp, UIUserSetting>();
  types.Add<Map, Package, LvItem>();
  types.Add<UIDoor, EditorTheme, UITapTapHealthTip>();
}
