/*
 * Adds the concrete classes of the withdraw window to the type registry.
 */
#include "reward/withdraw/WithdrawTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "reward/withdraw/TestFRB.h"
#include "reward/withdraw/UIFRBWithdrawTip.h"
#include "reward/withdraw/UIFWithdrawCashRoot.h"
#include "reward/withdraw/UIRBWithdrawCash.h"
#include "reward/withdraw/UIRBWithdrawCashRecord.h"
#include "reward/withdraw/UIRBWithdrawCashSuccAlert.h"
#include "reward/withdraw/UIRBWithdrawCashTip.h"
#include "reward/withdraw/UIWithdrawCashRoot.h"
#include "reward/withdraw/UIWithdrawCashRootWithItems.h"
#include "reward/withdraw/WithdrawRow.h"

// WithdrawPanel, RealWithdrawPanel and WithdrawRow are left out, as they serve only as bases: the
// panels are abstract, and rows are used as one of the two derived kinds. A new panel, dialog or
// row needs its own line here before a template can name it.
void RegisterWithdrawTypes(engine::TypeRegistry& types) {
  types.Add<UIRBWithdrawCash>();
  types.Add<UIWithdrawCashRootWithItems>();
  types.Add<UIWithdrawCashItem>();
  types.Add<UIWithdrawCashRoot>();
  types.Add<UIWithdrawRateRule>();
  types.Add<UIFWithdrawCashRoot>();
  types.Add<UIFRBWithdrawCashItem>();
  types.Add<UIRBWithdrawCashTip>();
  types.Add<UIRBWithdrawCashSuccAlert>();
  types.Add<UIRBWithdrawCashRecord>();
  types.Add<UIRBWithdrawCashRecordItem>();
  types.Add<UIFRBWithdrawTip>();
  types.Add<TestFRB>();
}
