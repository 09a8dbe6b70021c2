#include "reward/promotions/ChooseAdPlatform.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/windows/UIManager.h"
#include "reward/hub/Sdk.h"
#include "widgets/windows/UIPopAnimate.h"

using namespace engine;

namespace {

constexpr std::string_view kPlatformKey = "AdPlatform";
constexpr std::string_view kNoPreference = "all";
constexpr Color kOffColor{1, 74 / 255.0f, 63 / 255.0f, 1};

}  // namespace

void ChooseAdPlatform::Describe(Fields<ChooseAdPlatform>& fields) {
  fields.Add("toggleList", &ChooseAdPlatform::toggleList).Method("OnBtnClick", &ChooseAdPlatform::OnBtnClick);
}

void ChooseAdPlatform::OnCreate() {
  UIManager::AddBtnListener(object());
  for (Toggle* toggle : toggleList) toggle->onValueChanged.Add({this, &ChooseAdPlatform::OnToggleValueChanged});
}

void ChooseAdPlatform::Open() {
  Prefs().SetBool(kShownKey, true);
  Ref(object().Get<UIPopAnimate>())->PopStart();
  const std::string platform = Prefs().GetString(kPlatformKey);
  for (Toggle* toggle : toggleList) toggle->setIsOn(toggle->object().name() == platform);
}

void ChooseAdPlatform::OnToggleValueChanged(bool /*isOn*/) {
  for (const Toggle* toggle : toggleList) {
    const Ref label = toggle->object().Find("Background/Text1");
    Ref(label->Get<Text>())->setColor(toggle->isOn() ? kWhite : kOffColor);
  }
}

void ChooseAdPlatform::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() == "BtnConfirm") {
    Confirm();
  } else if (trsTarget.name() != "BtnCancel") {
    return;
  }
  Ref(object().Get<UIPopAnimate>())->PopEnd();
}

void ChooseAdPlatform::Confirm() {
  for (const Toggle* toggle : toggleList) {
    if (!toggle->isOn()) continue;
    const std::string& platform = toggle->object().name();
    RBSDKWrapper::Sdk().ChooseAdPlatform(platform == kNoPreference ? "" : platform);
    Prefs().SetString(kPlatformKey, platform);
  }
}
