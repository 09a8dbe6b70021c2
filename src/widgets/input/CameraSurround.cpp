/*
 * Orbits and zooms a camera in two stages. OnUpdate turns drags and the wheel into target angles
 * and a scale, and OnLateUpdate lets the transform and the camera glide towards them. Code that
 * calls SetCameraState writes the same targets, so it glides as well.
 */
#include "widgets/input/CameraSurround.h"

#include "engine/input/Input.h"
#include "engine/input/Raycaster.h"
#include "widgets/motion/Heading.h"

using namespace engine;

namespace {

constexpr float kDegreesPerPixel = 0.2f;
// Reached by a move of 75 pixels in one frame.
constexpr float kMostDegreesInAFrame = 15;
constexpr float kWidestZoom = 2;

// Per second.
constexpr float kZoomRate = 14;
constexpr float kGlideRate = 8;

}  // namespace

void CameraSurround::Describe(Fields<CameraSurround>& fields) {
  fields.Add("limitTop", &CameraSurround::limitTop)
      .Add("limitBottom", &CameraSurround::limitBottom)
      .Add("mCamera", &CameraSurround::mCamera, "the first one below it, when not set")
      .Add("enableInput", &CameraSurround::enableInput)
      .Add("isUIBlock", &CameraSurround::isUIBlock)
      .Add("enableDragV", &CameraSurround::enableDragV)
      .Add("enableDragH", &CameraSurround::enableDragH)
      .Add("enableScroll", &CameraSurround::enableScroll)
      .Add("cameraScaler", &CameraSurround::cameraScaler)
      .Add("dragSpeed", &CameraSurround::dragSpeed)
      .Add("scrollSpeed", &CameraSurround::scrollSpeed)
      .Method("ResetCamera", &CameraSurround::ResetCamera);
}

// The limits are not applied here; the next drag clamps the pitch and the next wheel step the
// scale.
void CameraSurround::SetCameraState(Vec3 angles, float scaler) {
  targetEulerAngles = angles;
  cameraScaler = scaler;
}

bool CameraSurround::IsClickUI() { return RaycastUi(Single<Input>().pointerPosition()) != nullptr; }

void CameraSurround::OnCreate() {
  targetEulerAngles = transform().eulerAngles();
  // As the limits count it: 350 is -10, which a first drag would otherwise fling to the top limit.
  targetEulerAngles.x = DeltaAngle(0, targetEulerAngles.x);
  if (!mCamera) mCamera = object().GetInChildren<Camera>();
  if (!mCamera) return;
  // Zoom multiplies these first values, so a scale of 1 gives back the original view.
  _originCameraFov = mCamera->fieldOfView;
  _originCameraSize = mCamera->orthographicSize;
}

void CameraSurround::OnUpdate() {
  // Blocks the wheel and the middle button too, while a glide under way goes on in OnLateUpdate.
  if (!enableInput || (isUIBlock && IsClickUI())) return;
  const Input& input = Single<Input>();
  // The first frame of a press has no earlier position, so it turns nothing and only records where
  // the drag starts.
  if (input.IsHeld() && _lastMousePosition) TurnBy(input.pointerPosition() - *_lastMousePosition);
  _lastMousePosition = input.IsHeld() ? std::optional(input.pointerPosition()) : std::nullopt;

  if (enableScroll && input.wheelAxis() != 0) {
    cameraScaler = std::clamp(cameraScaler + input.wheelAxis() * kZoomRate * Time().delta(), 0.0f, kWidestZoom);
  }
  if (input.WentDown(PointerButton::Middle)) ResetCamera();
}

void CameraSurround::TurnBy(Vec2 pixels) {
  // The flags become factors of 1 or 0, which cancel a forbidden axis.
  const Vec2 allowed(enableDragH, enableDragV);
  const Vec2 turn = glm::clamp(pixels * allowed * kDegreesPerPixel, -kMostDegreesInAFrame, kMostDegreesInAFrame);
  // Kept within half a turn either way: 175 + 10 becomes -175.
  targetEulerAngles.y = DeltaAngle(0, targetEulerAngles.y + turn.x);
  // With the default limits, a pitch of 5 and a turn.y of -6 give 11, cut to 7.3. If the limits
  // cross, limitBottom wins.
  targetEulerAngles.x = std::max(std::min(targetEulerAngles.x - turn.y, limitTop), limitBottom);
}

void CameraSurround::OnLateUpdate() {
  // A frame of 0.02 s covers 0.16 of the remaining way. From 0.125 s on the share is 1, so a slow
  // frame lands on the target and does not overshoot.
  const float share = Clamp01(kGlideRate * Time().delta());
  Vec3 angles = transform().eulerAngles();
  // Pitch and yaw only; the roll keeps its value.
  for (const int axis : {0, 1}) angles[axis] = Heading::LerpAngle(angles[axis], targetEulerAngles[axis], share);
  transform().setEulerAngles(angles);
  if (!mCamera) return;
  // Both sizes are driven, so the zoom works for orthographic and perspective cameras alike.
  mCamera->orthographicSize = Lerp(mCamera->orthographicSize, _originCameraSize * cameraScaler, share);
  mCamera->fieldOfView = Lerp(mCamera->fieldOfView, _originCameraFov * cameraScaler, share);
}
