#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Toggle;
}

/// Lets the player pick the ad platform that the SDK takes its videos from.
class ChooseAdPlatform final : public engine::Behaviour {
 public:
  /// The preference that is set from its first opening on.
  static constexpr std::string_view kShownKey = "ChooseAd_Guide";

  static void Describe(engine::Fields<ChooseAdPlatform>& fields);

  /// Opens with the platform that was last confirmed.
  void Open();
  /// Colours every label by its own toggle.
  void OnToggleValueChanged(bool isOn);
  void OnBtnClick(engine::SceneObject& trsTarget);

 private:
  void OnCreate() override;

  void Confirm();

  /// Each is named as the SDK knows its platform, or "all" for no preference.
  std::vector<engine::Ref<engine::Toggle>> toggleList;
};
