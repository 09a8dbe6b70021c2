#pragma once

#include "engine/scene/Behaviour.h"

/// Keeps its stretched rectangle clear of the notch and the home bar of a tall phone.
class UISafeArea final : public engine::Component {
 public:
  static void Describe(engine::Fields<UISafeArea>& fields);

  void UpdateContent();
  /// Whether the screen is at least twice as high as wide, or the device is known to have a notch.
  static bool IsIPhoneX();
  /// The screen's width over its height.
  static float GetScreenRatioVertical();

  bool matchAllMode = true;

 private:
  /// Offsets from the anchors; y grows upwards.
  struct EdgeRect {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  void OnCreate() override { UpdateContent(); }
};

/// Lowers the top edge of its stretched rectangle by the height of the screen that is not safe.
class FitDropWater final : public engine::Behaviour {
 private:
  void OnStart() override;
};
