#include "widgets/buttons/UISettingButton.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/controls/Button.h"
#include "foundation/sound/AudioManager.h"
#include "widgets/index/UIFrameIndex.h"

using namespace engine;

namespace {

void PlayClick() { AudioManager::Instance().Play("click"); }

void ShowState(const Button* button, bool isOn) {
  auto* frame = button ? button->object().GetInChildren<UIFrameIndex>() : nullptr;
  if (frame) frame->setIndex(isOn ? 1 : 0);
}

}  // namespace

void UISettingButton::Describe(Fields<UISettingButton>& fields) {
  fields.Add("mToggleMusic", &UISettingButton::mToggleMusic)
      .Add("mToggleSound", &UISettingButton::mToggleSound)
      .Method("OnToggleMusic", &UISettingButton::OnToggleMusic)
      .Method("OnToggleSound", &UISettingButton::OnToggleSound);
}

bool UISettingButton::musicState() const { return AudioManager::Instance().canPlayMusic; }

void UISettingButton::setMusicState(bool isOn) {
  AudioManager::Instance().SetMusicOpen(isOn);
  ShowState(mToggleMusic, isOn);
}

bool UISettingButton::soundState() const { return AudioManager::Instance().canPlaySound; }

void UISettingButton::setSoundState(bool isOn) {
  AudioManager::Instance().SetSoundOpen(isOn);
  ShowState(mToggleSound, isOn);
}

void UISettingButton::OnToggleMusic() {
  PlayClick();
  setMusicState(!musicState());
}

void UISettingButton::OnToggleSound() {
  PlayClick();
  setSoundState(!soundState());
  if (soundState()) PlayClick();  // the first one fell into the silence
}

void UISettingButton::OnStart() {
  setMusicState(musicState());
  if (mToggleMusic) mToggleMusic->onClick.Add({this, &UISettingButton::OnToggleMusic});
  setSoundState(soundState());
  if (mToggleSound) mToggleSound->onClick.Add({this, &UISettingButton::OnToggleSound});
}

void UISettingButton::OnDestroy() { Prefs().Save(); }
