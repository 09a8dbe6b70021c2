/*
 * Registers the component types of the extras with the engine's type registry.
 */
#include "reward/extras/ExtraTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "reward/extras/ExtraLists.h"
#include "reward/extras/UIDotMove.h"
#include "reward/extras/UIFRBExtraGainRB.h"
#include "reward/extras/UIFRBTurntable.h"
#include "reward/extras/UIFRBWithdrawNotice.h"

// CountdownRow and CountdownList are left out because they are abstract; the concrete rows and
// lists stand for them. A new component that templates name needs its own line here.
void RegisterExtraTypes(engine::TypeRegistry& types) {
  types.Add<UIFRBExtraWithdrawChanceRoot>();
  types.Add<UIFRBExtraWithdrawChanceItem>();
  types.Add<UIFRBExtraWithdrawRoot>();
  types.Add<UIFRBExtraWithdrawItem>();
  types.Add<UIFRBExtraWithdrawChanceNext>();
  types.Add<UIFRBTurntable>();
  types.Add<UIDot>();
  types.Add<UIDotMove>();
  types.Add<UIFRBExtraGainRB>();
  types.Add<UIFRBWithdrawNotice>();
}
