#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
}

/// The buttons that switch music and sound effects. Each shows its state on a UIFrameIndex: 0 is off, 1 is on.
class UISettingButton final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UISettingButton>& fields);

  bool musicState() const;
  void setMusicState(bool isOn);
  bool soundState() const;
  void setSoundState(bool isOn);

  void OnToggleMusic();
  void OnToggleSound();

 private:
  void OnStart() override;
  void OnDestroy() override;

  engine::Ref<engine::Button> mToggleMusic;
  engine::Ref<engine::Button> mToggleSound;
};
