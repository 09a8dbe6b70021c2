/*
 * Places children around a circle again on each frame, so changed settings or children show
 * without a call. BhvCircleLayout works in world space and turns a spoke about the chosen axis;
 * BhvCircle2D works in local space on the x and z plane.
 */
#include "widgets/layout/CircleLayouts.h"

#include <cmath>

#include "widgets/motion/Heading.h"

using namespace engine;

void BhvCircleLayout::Describe(Fields<BhvCircleLayout>& fields) {
  fields.Add("mode", &BhvCircleLayout::mode)
      .Add("circleAxis", &BhvCircleLayout::circleAxis)
      .Add("lookAtToPivot", &BhvCircleLayout::lookAtToPivot)
      .Add("offset", &BhvCircleLayout::offset)
      .Add("spacing", &BhvCircleLayout::spacing)
      .Add("radius", &BhvCircleLayout::radius)
      .Method("Execute", &BhvCircleLayout::Execute);
}

void BhvCircleLayout::Execute() {
  if (object().childCount() == 0) return;
  // Four children are 90 degrees apart when filling the circle; with an offset of 30 they stand at
  // 30, 120, 210 and 300.
  const float step = mode == ModeEnum::FixedStep ? spacing : ONE_CIRCLE / static_cast<float>(object().childCount());
  const bool isLying = circleAxis == CircleAxis::Horizontal;
  float degrees = offset;
  for (SceneObject* child : object().children()) {
    const Quat turn = Heading::About(isLying ? Heading::kUp : Heading::kForward, degrees);
    const Vec3 spoke = turn * (isLying ? Heading::kForward : Heading::kUp) * radius;
    child->transform().setPosition(transform().position() + spoke);
    // Without the flag the child's rotation is left as it was, unlike in BhvCircle2D, which sets
    // it on each pass.
    if (lookAtToPivot) Heading::Face(child->transform(), spoke);
    degrees += step;
  }
}

void BhvCircle2D::Describe(Fields<BhvCircle2D>& fields) {
  fields.Add("radius", &BhvCircle2D::radius)
      .Add("offsetAngle", &BhvCircle2D::offsetAngle)
      .Add("lookAtToPivot", &BhvCircle2D::lookAtToPivot)
      .Method("Execute", &BhvCircle2D::Execute);
}

void BhvCircle2D::Execute() {
  for (int i = 0; i < object().childCount(); ++i) {
    // Whole-number division drops the rest: 7 children stand 51 degrees apart, and the last gap is
    // 54. Above 360 children the step is 0.
    const int step = BhvCircleLayout::ONE_CIRCLE / object().childCount();
    const float angle = glm::radians(offsetAngle + static_cast<float>(step * i));
    const Vec3 spoke = Vec3{std::cos(angle), 0, std::sin(angle)} * radius;
    Transform& child = object().Child(i)->transform();
    child.setLocalPosition(spoke);
    child.setLocalEulerAngles({0, lookAtToPivot ? Heading::YawOf(spoke) : 0, 0});
  }
}
