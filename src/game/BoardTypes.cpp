/*
 * Adds the component types of the game scene's world to the engine's type registry in one call.
 */
#include "game/BoardTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/barriers/BarrierKinds.h"
#include "game/fruits/FruitItem.h"
#include "game/level/Game.h"
#include "game/level/SpriteClick.h"
#include "game/stall/BhvColorAllInOne.h"
#include "game/stall/CupItem.h"
#include "game/stall/Customer.h"
#include "game/stall/FruitJuice.h"
#include "game/stall/UICupItem.h"
#include "game/stall/ViewFit.h"
#include "game/themes/Container.h"
#include "game/themes/Theme.h"

// A new component of this kind belongs in one of these lists, with its header included above,
// because Add names the types as template arguments. The registry is passed in and nothing is kept
// here.
void RegisterBoardTypes(engine::TypeRegistry& types) {
  types.Add<Game, SpriteClick, FruitItem, Theme, Container>();
  types.Add<BarrierFragileItem, BarrierJuicer, BarrierMagicItem, BarrierRedBag, ItemUnshelled>();
  types.Add<BarrierGroup, BarrierHardItem>();
  types.Add<BhvColorAllInOne, CupItem, Customer, FruitJuice, UICupItem, ViewAnchor, ViewCover>();
}
