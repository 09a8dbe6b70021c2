/*
 * Keeps the current host in a shared slot, filled when it is created, and makes each toast by
 * cloning the template under the root and handing it the message.
 */
#include "reward/tips/UIRBTipsCtr.h"

#include "foundation/singletons/Singleton.h"
#include "reward/tips/UIRBMsgTip.h"

using namespace engine;

void UIRBTipsCtr::Describe(Fields<UIRBTipsCtr>& fields) {
  fields.Add("trsRoot", &UIRBTipsCtr::trsRoot).Add("goMsgTip", &UIRBTipsCtr::goMsgTip);
}

Ref<UIRBTipsCtr> UIRBTipsCtr::I() { return DaxUtils::InstanceSlot<UIRBTipsCtr>(); }

void UIRBTipsCtr::OnCreate() { DaxUtils::InstanceSlot<UIRBTipsCtr>() = this; }

void UIRBTipsCtr::ShowMsg(std::string_view msg) {
  if (const UIRBTipsCtr* host = I()) Ref(host->goMsgTip->Clone(host->trsRoot).Get<UIRBMsgTip>())->Msg(msg);
}
