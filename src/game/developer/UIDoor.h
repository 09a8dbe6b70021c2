#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class InputField;
class Toggle;
}  // namespace engine

/// The developer panel, which edits the reward layer's test overrides. It is locked until the build's passcode has
/// been entered once; a build without a passcode keeps it locked.
class UIDoor final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIDoor>& fields);

  void Open();
  /// The HUD applies the changes now.
  void Close();
  void OnOpenTest(const std::string& text);

  /// At the end of an edit. A text that is no whole number changes nothing.
  void OnPassLv(const std::string& text);
  void OnGaming(const std::string& text);
  void OnOpenRB(const std::string& text);
  void OnVideoAdPoint(const std::string& text);
  void OnUserLv(const std::string& text);
  void OnFAmount(const std::string& text);
  void OnLoginDay(const std::string& text);

  void OnTgTest(bool isOn);
  void OnTgTestBtn(bool isOn);
  void OnTgIBU(bool isOn);
  void OnTgTOF(bool isOn);
  void OnTgTrueState(bool isOn);
  void OnTgFalseState(bool isOn);

 private:
  void OnCreate() override;
  void ShowArea();

  engine::Ref<engine::SceneObject> goPassward;
  engine::Ref<engine::SceneObject> goSettingRoot;
  engine::Ref<engine::InputField> ifTestOpen;
  engine::Ref<engine::InputField> ifPassLv;
  engine::Ref<engine::InputField> ifGaming;
  engine::Ref<engine::InputField> ifOpenRB;
  engine::Ref<engine::InputField> ifVideoAdPoint;
  engine::Ref<engine::InputField> ifUserLv;
  engine::Ref<engine::InputField> ifFAmount;
  engine::Ref<engine::InputField> ifLoginDay;
  engine::Ref<engine::Toggle> tgTest;
  engine::Ref<engine::Toggle> tgTestBtn;
  engine::Ref<engine::Toggle> tgIBU;
  engine::Ref<engine::Toggle> tgTOF;
  engine::Ref<engine::Toggle> tgTrueState;
  engine::Ref<engine::Toggle> tgFalseState;
};
