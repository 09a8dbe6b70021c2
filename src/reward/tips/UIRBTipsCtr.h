#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

/// Shows the reward layer's toasts.
class UIRBTipsCtr final : public engine::Behaviour {
 public:
  /// What the player is told when a video brought nothing, and the SDK gave no reason.
  static constexpr std::string_view kTryAgainLater = "红包排队中，请稍后重新尝试~";

  static void Describe(engine::Fields<UIRBTipsCtr>& fields);
  /// Null in a scene without one.
  static engine::Ref<UIRBTipsCtr> I();

  /// A toast of its own for each message; none in a scene without a host.
  static void ShowMsg(std::string_view msg);

 private:
  void OnCreate() override;

  engine::Ref<engine::SceneObject> trsRoot;
  engine::Ref<engine::SceneObject> goMsgTip;
};
