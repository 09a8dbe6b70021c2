#include "game/stall/ViewAnchor.h"

using namespace engine;

namespace {

/// The view grows beyond this one way or the other, and never shrinks.
constexpr Vec2 kSmallestHalfView{5.4f, 9.6f};

}  // namespace

void ViewAnchor::Describe(Fields<ViewAnchor>& fields) { fields.Add("edge", &ViewAnchor::edge); }

Vec2 ViewAnchor::HalfView() {
  const float aspect = Screen().aspect();
  return glm::max(kSmallestHalfView, {kSmallestHalfView.y * aspect, kSmallestHalfView.x / aspect});
}

void ViewAnchor::OnCreate() {
  transform().setLocalPosition(transform().localPosition() + Vec3{edge * (HalfView() - kSmallestHalfView), 0});
}
