/*
 * Each frame first adds the acceleration to `speed`, then moves by the new speed along the
 * object's own z axis and by `gravity` straight down the world's y axis.
 */
#include "widgets/motion/BhvBullet.h"

#include "widgets/motion/Heading.h"

using namespace engine;

void BhvBullet::Describe(Fields<BhvBullet>& fields) {
  fields.Add("speed", &BhvBullet::speed)
      .Add("acceleration", &BhvBullet::acceleration)
      .Add("gravity", &BhvBullet::gravity);
}

void BhvBullet::OnUpdate() {
  speed += acceleration * Time().delta();
  const Vec3 velocity = transform().rotation() * Heading::kForward * speed - Heading::kUp * gravity;
  transform().setPosition(transform().position() + velocity * Time().delta());
}
