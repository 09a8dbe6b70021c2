/*
 * Hands the registry the component types of the props and their helpers, and keeps no state.
 * PropItem is not listed itself, though it is a base of several that are; PropMagicItem takes over
 * its fields through Inherit.
 */
#include "game/props/PropTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/effects/BhvParticle.h"
#include "game/effects/FlyItem.h"
#include "game/pools/EasyPoolMgr.h"
#include "game/props/Parabola.h"
#include "game/props/PropBombCircleItem.h"
#include "game/props/PropBox.h"
#include "game/props/PropKnifeItem.h"
#include "game/props/PropMagicItem.h"
#include "game/props/PropPositionItem.h"
#include "game/props/PropRainbowItem.h"
#include "game/tips/ComboTip.h"
#include "game/tips/MsgTip.h"

void RegisterPropTypes(engine::TypeRegistry& types) {
  types.Add<EasyPoolMgr, BhvParticle, FlyItem, UIFlyItem>();
  types.Add<MsgTip, UITipsFly, ComboTip>();
  types.Add<BombItem, PropBox, PropMagicItem>();
  types.Add<PropBombCircleItem, PropKnifeItem, PropPositionItem, PropRainbowItem>();
  types.Add<PropKnifeAct, ParabolaBomb>();
}
