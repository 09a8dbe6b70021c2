/*
 * Fits scenery to the shape of the screen, once, on creation. Anchors move by what the view has
 * gained over its smallest size, and covers scale to its full width.
 */
#include "game/stall/ViewFit.h"

#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

/// The view grows beyond this one way or the other, and never shrinks.
constexpr Vec2 kSmallestHalfView{5.4f, 9.6f};

}  // namespace

Vec2 HalfView() {
  const float aspect = Screen().aspect();
  // At an aspect of 0.5 this is max(5.4, 4.8) by max(9.6, 10.8), so 5.4 by 10.8; an anchor with
  // edge (0, 1) then moves up by 1.2.
  return glm::max(kSmallestHalfView, {kSmallestHalfView.y * aspect, kSmallestHalfView.x / aspect});
}

void ViewAnchor::Describe(Fields<ViewAnchor>& fields) { fields.Add("edge", &ViewAnchor::edge); }

void ViewAnchor::OnCreate() {
  transform().setLocalPosition(transform().localPosition() + Vec3{edge * (HalfView() - kSmallestHalfView), 0});
}

void ViewCover::Describe(Fields<ViewCover>& fields) { fields.Add("margin", &ViewCover::margin); }

void ViewCover::OnCreate() {
  transform().setLocalScale(2 * (HalfView().x + margin) / object().Get<SpriteRenderer>()->size().x);
}
