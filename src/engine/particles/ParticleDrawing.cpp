/*
 * Turns the living particles into textured quads. `Draw` gathers them in a fixed array on the
 * stack and hands it to the draw list whenever the texture changes or 32 quads are full, while
 * `Shape` works out the four corners of each.
 */
#include <array>
#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr std::size_t kCorners = 4;
constexpr std::size_t kQuadsAtOnce = 32;

}  // namespace

void ParticleSystem::Draw(DrawList& list) {
  if (particles.empty()) return;
  const Mat4 emitter = EmitterMatrix();
  const bool isInWorld = space == ParticleSpace::World;
  // Particles in the world are drawn without the emitter's matrix, so its scale has to reach their
  // size this way.
  const float unit = isInWorld ? glm::length(Vec2{emitter[0]}) : 1;
  const Effects effects{.blend = blend};

  std::array<Vertex, kCorners * kQuadsAtOnce> corners;
  std::size_t count = 0;
  Paint paint{.effects = &effects};
  const auto flush = [&] {
    if (count > 0) list.AddQuads({corners.data(), std::exchange(count, 0)}, isInWorld ? Mat4{1} : emitter, paint);
  };
  for (const Particle& particle : particles) {
    const Texture* texture = particle.sprite ? particle.sprite->texture : nullptr;
    // The quads gathered so far belong to the old texture and must go out before it is replaced.
    if (texture != paint.texture || count == corners.size()) flush();
    paint.texture = texture;
    Shape(particle, unit, &corners[count]);
    count += kCorners;
  }
  flush();
}

void ParticleSystem::Shape(const Particle& particle, float unit, Vertex* corners) const {
  const float life = particle.age / particle.lifetime;
  const float width = particle.size * sizeOverLifetime.At(life) * unit;
  const float aspect = particle.sprite ? particle.sprite->size.y / particle.sprite->size.x : 1;
  // The cosine imitates a turn about the sprite's own x axis: flat after a quarter turn, then
  // upside down.
  const float height = width * aspect * heightOverLifetime.At(life) * std::cos(particle.tumble * particle.age);

  float angle = particle.rotation + particle.spin * particle.age;
  if (alignToVelocity) angle += std::atan2(particle.velocity.y, particle.velocity.x);
  const Vec2 right{std::cos(angle), std::sin(angle)};
  Vec2 across = right * width;
  Vec2 up = Vec2{-right.y, right.x} * height;
  // At size 2, velocity (10, 0) and stretch 0.1, `gain` is (0.5, 0), and a width of 2 along the
  // way grows by 1, the distance flown in 0.1 seconds. The test also prevents a division by zero.
  if (stretch > 0 && particle.size * unit > 0) {
    const Vec2 way = Normalized(particle.velocity);
    const Vec2 gain = particle.velocity * stretch / (particle.size * unit);
    across += gain * glm::dot(across, way);
    up += gain * glm::dot(up, way);
  }

  const Color color = particle.color * colorOverLifetime.At(life);
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
    const Vec2 position = particle.position + across * (corner.x - 0.5f) + up * (corner.y - 0.5f);
    *corners++ = {position, particle.sprite ? particle.sprite->UvAt(corner) : corner, color};
  }
}

}  // namespace engine
