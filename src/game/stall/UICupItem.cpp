/*
 * Shows one order's fruit and how many are still wanted, and follows the CupDirty event for as
 * long as the component is enabled. Init binds the item to a fruit type, by which later events are
 * filtered.
 */
#include "game/stall/UICupItem.h"

#include "engine/ui/SweepEffect.h"
#include "engine/ui/Text.h"
#include "foundation/events/GlobalEvent.h"
#include "game/App.h"
#include "game/themes/ThemeCtrl.h"
#include "widgets/sprites/UIAtlasFrame.h"

using namespace engine;
using namespace DaxEvents;

void UICupItem::Describe(Fields<UICupItem>& fields) {
  fields.Add("txtNum", &UICupItem::txtNum)
      .Add("uIAtlasFrame", &UICupItem::uIAtlasFrame)
      .Add("goNewTag", &UICupItem::goNewTag)
      .Add("typeId", &UICupItem::typeId);
}

void UICupItem::OnEnable() { GlobalEvent::Addlistener(GlobalEvents::CupDirty, this, &UICupItem::CupDirty); }

void UICupItem::OnDisable() { GlobalEvent::Removelistener(GlobalEvents::CupDirty, this, &UICupItem::CupDirty); }

void UICupItem::Init(S_TaskInfo taskInfo) {
  typeId = taskInfo.typeId;
  uIAtlasFrame->setIndex(typeId);
  // Fills in the count at once, without waiting for an event. typeId has to be set by now, or the
  // filter in CupDirty would drop the order.
  CupDirty(taskInfo);
  ActiveFruitItem(false);
  fruitOriginPos = uIAtlasFrame->transform().position();
  fruitOriginScale = uIAtlasFrame->transform().localScale();
  goNewTag->SetActive(App::ThemeCtrl().IsShowNewTag(typeId));
}

void UICupItem::CupDirty(S_TaskInfo taskInfo) {
  if (taskInfo.typeId == typeId) txtNum->setText(fmt::format("X{}", taskInfo.leftNum));
}

void UICupItem::ActiveFruitItem(bool isActive) {
  uIAtlasFrame->object().SetActive(isActive);
  txtNum->object().SetActive(isActive);
  auto* dissolve = txtNum->object().Get<DissolveEffect>();
  // The effect is optional, and plays on showing but not on hiding.
  if (isActive && dissolve) dissolve->Play();
}
