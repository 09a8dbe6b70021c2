#pragma once

#include "engine/scene/Behaviour.h"

/// Opens and closes its window as a dialog: with the pop animation, a short touch lock, and the SDK's native ad for as
/// long as any dialog is open.
class UIAlertOpen final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIAlertOpen>& fields);
  /// How many counted dialogs are open.
  static int mNavativeAdDialogNums();

  void Open();
  /// `call` runs when the window has gone. The last dialog to close raises `InstallAppCheck`.
  void Close(engine::Callback<> call = nullptr);

  /// Whether this dialog is counted.
  bool IsShowNativeAd = true;

 private:
  void OnCreate() override;
  /// A dialog that is hidden or destroyed without closing, as when its scene ends, leaves the count too.
  void OnDisable() override { LeaveCount(); }
  void OnQuit() override { isCounted = false; }

  void JoinCount();
  /// True when it was the last.
  bool LeaveCount();

  /// Keeps its own anchors, which leave room for the ad, only while this dialog has the ad below it.
  engine::Ref<engine::SceneObject> trsContent;
  engine::Vec2 _anchorMin{0};
  engine::Vec2 _anchorMax{1};
  bool isCounted = false;
};
