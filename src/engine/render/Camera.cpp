/*
 * Keeps the enabled cameras in the order they were enabled, and converts points between world and
 * screen. OnEnable and OnDisable maintain the list whose front Main returns. Both directions of
 * conversion share pixelsPerUnit, so they stay each other's inverse.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

struct EnabledCameras {
  std::vector<Camera*> all;
};

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
  fields.Add("orthographicSize", &Camera::orthographicSize)
      .Add("fieldOfView", &Camera::fieldOfView)
      .Add("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::Main() {
  const auto& cameras = Single<EnabledCameras>().all;
  return cameras.empty() ? nullptr : cameras.front();
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return worldToScreen() * Vec4(world, 1); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec2 fromAxis = (Vec2(screen) - Screen().size() / 2.0f) / pixelsPerUnit();
  return transform().position() + transform().rotation() * Vec3(fromAxis, screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  return {ScreenToWorldPoint({screen, 0}), transform().rotation() * Vec3(0, 0, 1)};
}

// Read the product from the right: move the camera to the origin, undo its rotation, scale x and y
// to pixels, then shift to the middle of the screen. z keeps its world distance.
Mat4 Camera::worldToScreen() const {
  const Mat4 centred = glm::translate(Mat4(1), Vec3(Screen().size() / 2.0f, 0));
  const Mat4 scaled = glm::scale(centred, Vec3(Vec2(pixelsPerUnit()), 1));
  return glm::translate(scaled * glm::mat4_cast(glm::conjugate(transform().rotation())), -transform().position());
}

void Camera::OnEnable() { Single<EnabledCameras>().all.push_back(this); }

void Camera::OnDisable() { std::erase(Single<EnabledCameras>().all, this); }

float Camera::pixelsPerUnit() const {
  constexpr float kSmallestSize = 1e-3f;  // a rig may zoom all the way in
  // A screen 1920 high with size 9.6 gives 960 / 9.6 = 100 pixels per unit.
  return Screen().size().y / 2 / std::max(orthographicSize, kSmallestSize);
}

}  // namespace engine
