/*
 * Enters the puzzle's behaviour classes in the engine's type registry, grouped by where they are
 * used. It keeps no state of its own and only fills the registry it is given, so it has to run
 * before anything is loaded that names one of these types. A new behaviour that scenes or
 * templates should name needs its header included here and its class in one of the lists.
 */
#include "game/GameTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/barriers/BarrierKinds.h"
#include "game/developer/EditorTheme.h"
#include "game/developer/UIDoor.h"
#include "game/effects/BhvParticle.h"
#include "game/effects/FlyItem.h"
#include "game/fruits/FruitItem.h"
#include "game/health/UITapTapHealthTip.h"
#include "game/hud/PackageModuleCtrl.h"
#include "game/hud/UIGame.h"
#include "game/level/Game.h"
#include "game/level/SpriteClick.h"
#include "game/loading/UILoading.h"
#include "game/map/LvItem.h"
#include "game/map/Map.h"
#include "game/map/Package.h"
#include "game/pools/EasyPoolMgr.h"
#include "game/props/Parabola.h"
#include "game/props/PropBombCircleItem.h"
#include "game/props/PropBox.h"
#include "game/props/PropKnifeItem.h"
#include "game/props/PropMagicItem.h"
#include "game/props/PropPositionItem.h"
#include "game/props/PropRainbowItem.h"
#include "game/scene/Speak.h"
#include "game/scene/TestFit.h"
#include "game/scene/UIRepeatMove.h"
#include "game/stall/BhvColorAllInOne.h"
#include "game/stall/CupItem.h"
#include "game/stall/Customer.h"
#include "game/stall/FruitJuice.h"
#include "game/stall/UICupItem.h"
#include "game/stall/ViewFit.h"
#include "game/themes/Container.h"
#include "game/themes/Theme.h"
#include "game/tips/ComboTip.h"
#include "game/tips/MsgTip.h"
#include "game/windows/UIPassLvAmn.h"
#include "game/windows/UIPassLvPopUp.h"
#include "game/windows/UIPropGainPopUp.h"
#include "game/windows/UITaskTipPopUp.h"
#include "game/windows/UIUserSetting.h"

void RegisterGameTypes(engine::TypeRegistry& types) {
  // The board and the stall.
  types.Add<Game, SpriteClick, FruitItem, Theme, Container>();
  // These are the barriers that take hits. Their base, BarrierFragileBase, is left out because its
  // RefreshSprite is pure virtual, so no object of it can exist.
  types.Add<BarrierFragileItem, BarrierJuicer, BarrierMagicItem, BarrierRedBag, ItemUnshelled>();
  // Both derive straight from Behaviour, so searches for BarrierFragileBase pass them by and they
  // never receive Hited.
  types.Add<BarrierGroup, BarrierHardItem>();
  types.Add<BhvColorAllInOne, CupItem, Customer, FruitJuice, UICupItem, ViewAnchor, ViewCover>();
  types.Add<Speak, TestFit, UIRepeatMove>();

  // Props, pools, effects and tips.
  types.Add<EasyPoolMgr, BhvParticle, FlyItem, UIFlyItem>();
  types.Add<MsgTip, UITipsFly, ComboTip>();
  types.Add<BombItem, PropBox, PropMagicItem>();
  types.Add<PropBombCircleItem, PropKnifeItem, PropPositionItem, PropRainbowItem>();
  types.Add<PropKnifeAct, ParabolaBomb>();

  // Screens and windows.
  types.Add<UILoading, UIGame, PackageModuleCtrl>();
  types.Add<UITaskTipPopUp, UITaskItem, UIPropGainPopUp, UIPassLvAmn, UIPassLvPopUp, UIUserSetting>();
  types.Add<Map, Package, LvItem>();
  types.Add<UIDoor, EditorTheme, UITapTapHealthTip>();
}
