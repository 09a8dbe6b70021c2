#pragma once

#include <optional>

#include "engine/render/Camera.h"

/// An orbit rig for a camera below it: a drag turns it, the wheel zooms, and the middle button puts it back.
class CameraSurround final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<CameraSurround>& fields);

  void ResetCamera() { SetCameraState(engine::Vec3{0}, 1); }
  /// It glides there.
  void SetCameraState(engine::Vec3 angles, float scaler);
  /// Whether the pointer is over anything on a canvas that stops it.
  static bool IsClickUI();

  /// Of the pitch, in degrees.
  float limitTop = 7.3f;
  float limitBottom = 0;
  engine::Vec3 targetEulerAngles{0};
  /// The size of the view as a share of the first, from 0 to 2.
  float cameraScaler = 1;

  bool enableInput = true;
  /// Ignores a pointer that is over the UI.
  bool isUIBlock = false;
  bool enableDragV = true;
  bool enableDragH = true;
  bool enableScroll = true;
  /// These two have no effect.
  float dragSpeed = 1;
  float scrollSpeed = 1;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void TurnBy(engine::Vec2 pixels);

  engine::Ref<engine::Camera> mCamera;
  std::optional<engine::Vec2> _lastMousePosition;  // none outside a drag
  float _originCameraFov = 0;
  float _originCameraSize = 0;
};
