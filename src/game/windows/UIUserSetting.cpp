/*
 * Runs the settings dialog: Open fills it from the preferences and RBManager, the sliders change
 * the volume at once while dragged, and Close writes the dragged values to the preferences. Button
 * clicks arrive in OnBtnClick, which picks the action by the object's name. Taps on the header are
 * counted against a countdown that OnUpdate runs, and three in one burst open UIDoor.
 */
#include "game/windows/UIUserSetting.h"

#include "engine/host/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/windows/UIManager.h"
#include "game/App.h"
#include "game/E_AudioType.h"
#include "game/config/URLConfig.h"
#include "game/config/Version.h"
#include "game/developer/UIDoor.h"
#include "reward/hub/RBManager.h"
#include "reward/share/UIRBShare.h"
#include "reward/tips/UIRBTipsCtr.h"
#include "sdk_bridge/platform/QorHB.h"

using namespace engine;
using RBSDKWrapper::RBManager;

namespace {

constexpr int kTapsForDeveloperPanel = 3;

}  // namespace

void UIUserSetting::Describe(Fields<UIUserSetting>& fields) {
  fields.Inherit<RewardDialog>()
      .Add("sliderMusic", &UIUserSetting::sliderMusic)
      .Add("sliderSound", &UIUserSetting::sliderSound)
      .Add("txtVersion", &UIUserSetting::txtVersion)
      .Add("txtRoleLv", &UIUserSetting::txtRoleLv)
      .Add("txtRoleUuid", &UIUserSetting::txtRoleUuid)
      .Add("txtRoleName", &UIUserSetting::txtRoleName)
      .Add("txtQQ", &UIUserSetting::txtQQ)
      .Add("goQQRoot", &UIUserSetting::goQQRoot)
      .Method("ShowQQ", &UIUserSetting::ShowQQ);
}

void UIUserSetting::OnStart() {
  sliderMusic->onValueChanged.Add({this, &UIUserSetting::OnDragSlider_Music});
  sliderSound->onValueChanged.Add({this, &UIUserSetting::OnDragSlider_Sound});
}

void UIUserSetting::Open() {
  clickTimes = 0;
  timeLast_click = kTapBurstTime;
  OpenDialog();

  txtVersion->setText("V" + std::string(ApplicationVersion()));
  // Set without notifying, since the handlers would mark the volume as dirty though the player
  // moved nothing. A key that was never stored reads as 1.
  sliderMusic->SetValueWithoutNotify(Prefs().GetFloat(AudioManager::kVolumeBGMKey, 1));
  sliderSound->SetValueWithoutNotify(Prefs().GetFloat(AudioManager::kVolumeSEKey, 1));

  const RBManager& hub = RBManager::I();
  const std::string uid = hub.GetUid();
  txtRoleLv->setText(std::to_string(hub.roleLv()));
  // The line is hidden while there is no uid, so the bare prefix set below is not seen.
  txtRoleUuid->object().SetActive(!uid.empty());
  txtRoleUuid->setText("用户id: " + uid);
  txtRoleName->setText("用户名: " + hub.GetUserName());
  ShowQQ();
}

void UIUserSetting::Close() {
  // Without the flag, closing an untouched dialog would store the initial musicTargetPg of 1 over,
  // say, a saved 0.3.
  if (isMusicDirty) Prefs().SetFloat(AudioManager::kVolumeBGMKey, musicTargetPg);
  if (isSoundDirty) Prefs().SetFloat(AudioManager::kVolumeSEKey, soundTargetPg);
  CloseDialog();
}

void UIUserSetting::OnDragSlider_Music(float pg) {
  isMusicDirty = true;
  musicTargetPg = pg;
  App::AudioManager().setVolumeBGM(pg);
}

void UIUserSetting::OnDragSlider_Sound(float pg) {
  isSoundDirty = true;
  soundTargetPg = pg;
  App::AudioManager().volumeSE = pg;
}

void UIUserSetting::ShowQQ() {
  const std::string contact = RBManager::I().GetQQ();
  txtQQ->setText(contact);
  goQQRoot->SetActive(!contact.empty() && RBManager::I().isShowQQ);
}

void UIUserSetting::OnBtnClick(SceneObject& trsTarget) {
  App::AudioManager().Play(E_AudioType::Click);
  Platform& platform = Single<Platform>();
  // These names must match the scene's objects: a renamed button still makes the click sound but
  // does nothing else.
  const std::string& name = trsTarget.name();
  if (name == "btnAgreement") {
    platform.OpenPage(URLConfig::I().userAgreement);
  } else if (name == "btnPrivacy") {
    platform.OpenPage(URLConfig::I().userPrivacy);
  } else if (name == "btnShare") {
    App::UIManager()->OpenWindow<UIRBShare>()->Open();
  } else if (name == "btnCopy") {
    UIRBTipsCtr::ShowMsg("复制成功");
    // Takes the text that ShowQQ last put in the label, not a fresh value from RBManager.
    platform.setClipboard(txtQQ->text());
  } else if (name == "imgTitleBg") {
    if (URLConfig::I().isDebug) platform.setClipboard(QOR::QorHB::GetTk());
  } else if (name == "btnHeader") {
    CountHeaderTap();
  } else if (name == "btnClose") {
    Close();
  }
}

void UIUserSetting::CountHeaderTap() {
  // Only the first tap starts the countdown; later taps do not extend it. Taps at 0, 0.4 and 0.9 s
  // open the panel, while with taps at 0, 0.6 and 1.2 s the third begins a new burst.
  if (clickTimes++ == 0) timeLast_click = kTapBurstTime;
  if (clickTimes >= kTapsForDeveloperPanel) App::UIManager()->OpenWindow<UIDoor>()->Open();
}

void UIUserSetting::OnUpdate() {
  if (timeLast_click <= 0) return;
  timeLast_click -= Time().delta();
  if (timeLast_click <= 0) clickTimes = 0;
}
