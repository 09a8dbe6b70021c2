/*
 * Ties input fields and toggles to the test overrides held by FRBDataManager. OnCreate binds the
 * controls to their handlers, Open shows the panel and loads saved values into it, and the
 * handlers write each edit straight back through Store or StoreNumber, which also log it. The
 * passcode field stands apart: it sets the saved unlock flag, and ShowArea then swaps the locked
 * area for the settings. Since edits are stored at once, Close has nothing to save and just hides
 * the panel and announces the change.
 */
#include "game/developer/UIDoor.h"

#include <fmt/format.h>

#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/text/StringExtentions.h"
#include "game/config/URLConfig.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/events/RBEventManager.h"
#include "reward/events/RBEvents.h"

using namespace engine;
using namespace DaxEvents;
using namespace RBSDKWrapper;

namespace {

// Value is deduced from both the setter and the value, so the two must agree exactly: an int
// handed to a bool setter does not compile.
template <class Value>
void Store(std::string_view name, void (FRBDataManager::*set)(Value), Value value) {
  (FRBDataManager::I().*set)(value);
  Log(fmt::format("UIDoor: {} = {}", name, value));
}

/// False when the text is no whole number.
bool StoreNumber(std::string_view name, void (FRBDataManager::*set)(int), std::string_view text) {
  // The result tells the caller whether anything was stored, so that an event can be held back
  // after a text that is no number.
  const std::optional<int> number = DaxUtils::StringExtentions::ParseNumber<int>(text);
  if (number) Store(name, set, *number);
  return number.has_value();
}

// A density of 3 is shown as "3". Zero or less writes nothing, and the field keeps the text it
// had.
void ShowDensity(InputField& field, int density) {
  if (density > 0) field.setText(std::to_string(density));
}

}  // namespace

void UIDoor::Describe(Fields<UIDoor>& fields) {
  fields.Add("goPassward", &UIDoor::goPassward)
      .Add("goSettingRoot", &UIDoor::goSettingRoot)
      .Add("ifTestOpen", &UIDoor::ifTestOpen)
      .Add("ifPassLv", &UIDoor::ifPassLv)
      .Add("ifGaming", &UIDoor::ifGaming)
      .Add("ifOpenRB", &UIDoor::ifOpenRB)
      .Add("ifVideoAdPoint", &UIDoor::ifVideoAdPoint)
      .Add("ifUserLv", &UIDoor::ifUserLv)
      .Add("ifFAmount", &UIDoor::ifFAmount)
      .Add("ifLoginDay", &UIDoor::ifLoginDay)
      .Add("tgTest", &UIDoor::tgTest)
      .Add("tgTestBtn", &UIDoor::tgTestBtn)
      .Add("tgIBU", &UIDoor::tgIBU)
      .Add("tgTOF", &UIDoor::tgTOF)
      .Add("tgTrueState", &UIDoor::tgTrueState)
      .Add("tgFalseState", &UIDoor::tgFalseState)
      .Method("Close", &UIDoor::Close);
}

// Binding belongs here and not in Open, which runs at each showing and would add the handlers
// again.
void UIDoor::OnCreate() {
  ifTestOpen->onEndEdit.Add({this, &UIDoor::OnOpenTest});
  ifPassLv->onEndEdit.Add({this, &UIDoor::OnPassLv});
  ifGaming->onEndEdit.Add({this, &UIDoor::OnGaming});
  ifOpenRB->onEndEdit.Add({this, &UIDoor::OnOpenRB});
  ifVideoAdPoint->onEndEdit.Add({this, &UIDoor::OnVideoAdPoint});
  ifUserLv->onEndEdit.Add({this, &UIDoor::OnUserLv});
  ifFAmount->onEndEdit.Add({this, &UIDoor::OnFAmount});
  ifLoginDay->onEndEdit.Add({this, &UIDoor::OnLoginDay});
  tgTest->onValueChanged.Add({this, &UIDoor::OnTgTest});
  tgTestBtn->onValueChanged.Add({this, &UIDoor::OnTgTestBtn});
  tgIBU->onValueChanged.Add({this, &UIDoor::OnTgIBU});
  tgTOF->onValueChanged.Add({this, &UIDoor::OnTgTOF});
  tgTrueState->onValueChanged.Add({this, &UIDoor::OnTgTrueState});
  tgFalseState->onValueChanged.Add({this, &UIDoor::OnTgFalseState});
}

void UIDoor::Open() {
  object().SetActive(true);
  // The settings window that opens it comes to the front whenever it opens, and would cover a panel made before it.
  object().SetAsLastSibling();
  ShowArea();

  // Loads the six toggles and the four densities. The fields for the user level, the amount and
  // the login day are not filled, so they keep their last text.
  const FRBDataManager& saved = FRBDataManager::I();
  tgTest->setIsOn(saved.isUseTestData());
  tgTestBtn->setIsOn(saved.isOpenTestBtn());
  tgIBU->setIsOn(saved.isEnableIBU());
  tgTOF->setIsOn(saved.isTofTrue());
  tgTrueState->setIsOn(saved.isOpenTrue());
  tgFalseState->setIsOn(saved.isOpenFalse());
  ShowDensity(*ifPassLv, saved.passLvDensity());
  ShowDensity(*ifGaming, saved.gamingDensity());
  ShowDensity(*ifOpenRB, saved.openRBDensity());
  ShowDensity(*ifVideoAdPoint, saved.videoAdPointDensity());
}

// Exactly one of the two areas is active afterwards. It follows the saved flag, so it has to run
// again whenever that flag changes.
void UIDoor::ShowArea() {
  const bool isUnlocked = FRBDataManager::I().isOpenTest();
  goPassward->SetActive(!isUnlocked);
  goSettingRoot->SetActive(isUnlocked);
}

void UIDoor::Close() {
  object().SetActive(false);
  GlobalEvent::Dispatcher(GlobalEvents::Test_CheckOpen);
}

void UIDoor::OnOpenTest(const std::string& text) {
  const std::string& passcode = URLConfig::I().developerPasscode;
  // The empty test must stay: without it, ending an edit with nothing typed would match an empty
  // passcode and unlock the panel. The match is on text, not on number, so leading zeros count.
  if (passcode.empty() || text != passcode) return;
  // The flag is kept with the saved overrides, so later openings go straight to the settings. This
  // panel has no way to set it back.
  FRBDataManager::I().setIsOpenTest(true);
  ShowArea();
}

void UIDoor::OnPassLv(const std::string& text) {
  StoreNumber("passLvDensity", &FRBDataManager::setPassLvDensity, text);
}

void UIDoor::OnGaming(const std::string& text) {
  StoreNumber("gamingDensity", &FRBDataManager::setGamingDensity, text);
}

void UIDoor::OnOpenRB(const std::string& text) {
  StoreNumber("openRBDensity", &FRBDataManager::setOpenRBDensity, text);
}

void UIDoor::OnVideoAdPoint(const std::string& text) {
  StoreNumber("videoAdPointDensity", &FRBDataManager::setVideoAdPointDensity, text);
}

void UIDoor::OnUserLv(const std::string& text) {
  if (!StoreNumber("userLvTest", &FRBDataManager::setUserLvTest, text)) return;
  // Sent after the value is stored, so that listeners read the new level. A text that was no
  // number has already returned, and causes no event.
  RBEventManager::Dispatcher(RBEvents::UserLv_Dirty, true);
}

void UIDoor::OnFAmount(const std::string& text) {
  if (!StoreNumber("fAmountTest", &FRBDataManager::setFAmountTest, text)) return;
  // As with the user level, the amount is stored before listeners are told to refresh.
  RBEventManager::Dispatcher(RBEvents::FRB_Refresh);
}

void UIDoor::OnLoginDay(const std::string& text) {
  // Stores without an event, like the densities above, so nothing is told of the new day at this
  // point.
  StoreNumber("loginDayTest", &FRBDataManager::setLoginDayTest, text);
}

// The six toggle handlers store their value and send no event themselves. Whoever depends on them
// hears of it through Test_CheckOpen, when the panel closes.
void UIDoor::OnTgTest(bool isOn) { Store("isUseTestData", &FRBDataManager::setIsUseTestData, isOn); }

void UIDoor::OnTgTestBtn(bool isOn) { Store("isOpenTestBtn", &FRBDataManager::setIsOpenTestBtn, isOn); }

void UIDoor::OnTgIBU(bool isOn) { Store("isEnableIBU", &FRBDataManager::setIsEnableIBU, isOn); }

void UIDoor::OnTgTOF(bool isOn) { Store("isTofTrue", &FRBDataManager::setIsTofTrue, isOn); }

void UIDoor::OnTgTrueState(bool isOn) { Store("isOpenTrue", &FRBDataManager::setIsOpenTrue, isOn); }

void UIDoor::OnTgFalseState(bool isOn) { Store("isOpenFalse", &FRBDataManager::setIsOpenFalse, isOn); }
