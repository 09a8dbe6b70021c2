/*
 * Simulates particle effects step by step. `Play` only marks systems as emitting and registers
 * them with the stepper; each `Step` then moves the old particles, emits new ones from bursts,
 * elapsed time and distance travelled, and raises `onStopped` once nothing is left alive here or
 * below. Emission runs on `time`, which starts negative for the delay and wraps at the end of a
 * loop. Particles live in the emitter's space or in the world's, and `EmitterMatrix` leads from
 * one to the other.
 */
#include "engine/particles/ParticleSystem.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/scene/Stepper.h"

namespace engine {
namespace {

using ParticleStepper = Stepper<ParticleSystem, Phase::Particles>;

constexpr float kPrewarmStep = 1 / 20.0f;
/// Keeps a loop of no duration from being played without end in one frame.
constexpr float kShortestLoop = 0.01f;

/// Visits the systems on an object and on the active objects below it, without allocating.
template <class Visit>
void ForEachSystem(const SceneObject& object, const Visit& visit) {
  for (const auto& component : object.components()) {
    if (auto* system = component->As<ParticleSystem>(); system && system->enabled()) visit(*system);
  }
  for (const SceneObject* child : object.children()) {
    // An inactive child hides its whole branch. The starting object is not tested, which is why
    // `Begin` asks for itself whether it is active.
    if (child->activeSelf()) ForEachSystem(*child, visit);
  }
}

Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

// Turns a vector by the angle of a unit `heading`: (0, 1) turned by (0, 1), a quarter turn,
// becomes (-1, 0).
Vec2 Turned(Vec2 vector, Vec2 heading) { return vector.x * heading + vector.y * Vec2{-heading.y, heading.x}; }

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
  using P = ParticleSystem;
  fields.Inherit<Renderer>()
      .Add("playOnEnable", &P::playOnEnable)
      .Add("startDelay", &P::startDelay)
      .Add("duration", &P::duration)
      .Add("looping", &P::looping)
      .Add("prewarm", &P::prewarm)
      .Add("emissionEnabled", &P::emissionEnabled)
      .Add("bursts", &P::bursts)
      .Add("rate", &P::rate)
      .Add("rateOverDistance", &P::rateOverDistance)
      .Add("maxParticles", &P::maxParticles)
      .Add("shape", &P::shape)
      .Add("radius", &P::radius)
      .Add("boxSize", &P::boxSize)
      .Add("direction", &P::direction)
      .Add("spread", &P::spread)
      .Add("evenSpread", &P::evenSpread)
      .Add("startLifetime", &P::startLifetime)
      .Add("startSpeed", &P::startSpeed)
      .Add("startSize", &P::startSize)
      .Add("startRotation", &P::startRotation)
      .Add("spin", &P::spin)
      .Add("tumble", &P::tumble)
      .Add("startColor", &P::startColor)
      .Add("gravity", &P::gravity)
      .Add("drag", &P::drag)
      .Add("orbit", &P::orbit)
      .Add("sizeOverLifetime", &P::sizeOverLifetime)
      .Add("heightOverLifetime", &P::heightOverLifetime)
      .Add("colorOverLifetime", &P::colorOverLifetime)
      .Add("sprites", &P::sprites)
      .Add("blend", &P::blend)
      .Add("alignToVelocity", &P::alignToVelocity)
      .Add("stretch", &P::stretch)
      .Add("space", &P::space)
      .Add("scalingMode", &P::scalingMode)
      .Add("onStopped", &P::onStopped)
      .Method("Play", &P::Play)
      .Method("Restart", &P::Restart)
      .Method("Stop", &P::Stop)
      .Method("Emit", &P::Emit);
}

float ParticleSystem::LongestLifetime(const SceneObject& root) {
  float longest = 0;
  ForEachSystem(root, [&](const ParticleSystem& system) {
    if (system.emissionEnabled) longest = std::max(longest, system.startLifetime.max);
  });
  return longest;
}

void ParticleSystem::ScaleWithHierarchy(const SceneObject& root) {
  ForEachSystem(root, [](ParticleSystem& system) { system.scalingMode = ParticleScaling::Hierarchy; });
}

void ParticleSystem::Play() {
  ForEachSystem(object(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Restart() {
  // Needed first, since `Begin` ignores a system that is still emitting.
  Stop();
  Clear();
  Play();
}

void ParticleSystem::Stop() {
  // `mIsPlaying` stays set, so steps go on until the last particle is gone and `onStopped` can be
  // raised.
  ForEachSystem(object(), [](ParticleSystem& system) { system.isEmitting = false; });
}

void ParticleSystem::Clear() {
  ForEachSystem(object(), [](ParticleSystem& system) { system.particles.clear(); });
}

// Acts on this system alone and does not start its emission; stepping is needed all the same, to
// move and age the new particles.
void ParticleSystem::Emit(int count) {
  if (!object().activeInHierarchy()) return;
  SpawnTogether(count);
  KeepStepping();
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  particles.clear();
  isEmitting = mIsPlaying = false;
}

void ParticleSystem::Begin() {
  if (isEmitting || !object().activeInHierarchy()) return;
  // Nothing is born before the particles' step: whoever plays an effect may still place and dye it.
  isEmitting = true;
  needsPrewarm = prewarm;
  time = -startDelay;
  owed = 0;
  // Forgets the old place, so that a move made between two plays earns no particles by distance.
  lastPlace.reset();
  KeepStepping();
}

void ParticleSystem::KeepStepping() {
  mIsPlaying = true;
  Single<ParticleStepper>().Add(*this);
}

void ParticleSystem::Step(float seconds) {
  if (std::exchange(needsPrewarm, false)) {
    // Whole steps until the longest life time is covered: 0.12 seconds take three steps of 0.05.
    for (float warmed = 0; warmed < startLifetime.max; warmed += kPrewarmStep) Simulate(kPrewarmStep);
  }
  Simulate(seconds);
  if (IsAnythingAlive()) return;
  // Cleared before the event, so that a listener may call `Play` again without having it undone.
  mIsPlaying = false;
  onStopped.Invoke();
}

void ParticleSystem::Simulate(float seconds) {
  // Moving comes first, so particles born in this step are first drawn at age 0 and at their
  // birthplace.
  MoveParticles(seconds);
  if (isEmitting) RunEmission(seconds);
}

bool ParticleSystem::IsAnythingAlive() const {
  // Its own state usually settles the question without a walk through the objects below.
  bool isAlive = isEmitting || !particles.empty();
  if (isAlive) return true;
  ForEachSystem(object(), [&](const ParticleSystem& system) {
    isAlive = isAlive || system.isEmitting || !system.particles.empty();
  });
  return isAlive;
}

// Ages, slows, pulls and swirls the particles, then drops the dead. In local space gravity is
// expressed along the emitter's axes: with an emitter turned 90 degrees anticlockwise, the world's
// (0, -1) is (-1, 0).
void ParticleSystem::MoveParticles(float seconds) {
  if (particles.empty()) return;
  const Mat4 emitter = EmitterMatrix();
  const bool isInWorld = space == ParticleSpace::World;
  // Down is the world's down, however the emitter is turned.
  const Vec2 down = isInWorld ? Vec2{0, -glm::length(Vec2{emitter[1]})}
                              : -Vec2{Normalized(Vec2{emitter[0]}).y, Normalized(Vec2{emitter[1]}).y};
  const Vec2 pull = down * gravity * seconds;
  // An exponential makes the slowing independent of the frame rate: two steps of 0.05 seconds slow
  // as much as one of 0.1.
  const float slowing = std::exp(-drag * seconds);
  const Vec2 center = isInWorld ? Vec2{emitter[3]} : Vec2{0};
  const Vec2 swirl = Heading(glm::radians(orbit) * seconds);

  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * slowing + pull;
    particle.position += particle.velocity * seconds;
    if (orbit == 0) continue;
    particle.position = center + Turned(particle.position - center, swirl);
    // The velocity turns along with the position, so the whole path bends round the centre.
    particle.velocity = Turned(particle.velocity, swirl);
  }
  // Keeps age below life time for everything that is drawn, so curves are read from 0 up to but
  // not including 1.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmission(float seconds) {
  const float period = std::max(duration, kShortestLoop);
  const float from = std::exchange(time, time + seconds);
  if (time <= 0) return;
  EmitAlongWay((looping ? time : std::min(time, period)) - std::max(from, 0.0f));
  EmitBursts(from, time);
  while (looping && time >= period) {
    time -= period;
    EmitBursts(0, time);
  }
  // The loop above brings a looping system back below its period, so only a single run ends here.
  isEmitting = time < period;
}

void ParticleSystem::EmitBursts(float from, float to) {
  for (const auto& burst : bursts.keys) {
    // The start is included and the end is not, so a burst on the border between two steps fires
    // once.
    if (emissionEnabled && from <= burst.time && burst.time < to) SpawnTogether(burst.value);
  }
}

void ParticleSystem::EmitAlongWay(float seconds) {
  if (!emissionEnabled || (rate <= 0 && rateOverDistance <= 0)) return;
  const Mat4 emitter = EmitterMatrix();
  const Vec2 place = emitter[3];
  const Vec2 wayBack = std::exchange(lastPlace, place).value_or(place) - place;
  const float unit = glm::length(Vec2{emitter[0]});
  // The distance is divided by the emitter's scale to count in its own units; a scale of 0 earns
  // nothing for it.
  const float earned = rate * seconds + (unit > 0 ? rateOverDistance * glm::length(wayBack) / unit : 0);
  // Each is born where the emitter was when it was earned, so that a fast trail has no gaps.
  for (owed = std::min(owed + earned, static_cast<float>(maxParticles)); owed >= 1; --owed) {
    // With 0.5 left over and 2 earned, `owed` is 2.5: one particle is born 0.75 of the way back,
    // one 0.25, and 0.5 is carried on. Less than 1 is ever left over, so reaching 1 means that
    // `earned` is not 0. The cap on `owed` bounds the loop after a long leap.
    Spawn(CosmeticRandom().Real(), wayBack * ((owed - 1) / earned));
  }
}

void ParticleSystem::SpawnTogether(int count) {
  for (int i = 0; i < count; ++i) {
    // Four even particles get the shares 0.125, 0.375, 0.625 and 0.875; round 90 degrees with a
    // spread of 360 they fly at -45, 45, 135 and 225.
    Spawn(evenSpread ? (static_cast<float>(i) + 0.5f) / static_cast<float>(count) : CosmeticRandom().Real(), Vec2{0});
  }
}

void ParticleSystem::Spawn(float shareOfSpread, Vec2 worldShift) {
  // At the limit new particles are dropped; old ones are not replaced.
  if (particleCount() >= maxParticles) return;
  const float progress = time / std::max(duration, kShortestLoop);
  const Vec2 heading = Heading(glm::radians(direction + spread * (shareOfSpread - 0.5f)));
  Particle particle{
      .position = BirthPlace(heading),
      .velocity = heading * startSpeed.Draw(progress),
      .age = 0,
      .lifetime = startLifetime.Draw(progress),
      .size = startSize.Draw(progress),
      .rotation = glm::radians(startRotation.Draw(progress)),
      .spin = glm::radians(spin.Draw(progress)),
      .tumble = glm::radians(tumble.Draw(progress)),
      .color = startColor.Draw(),
      .sprite = sprites.empty() ? nullptr : sprites[CosmeticRandom().Int(0, static_cast<int>(sprites.size()))],
  };
  // Only here does `worldShift` count, since local particles travel with the emitter and leave no
  // trail.
  if (space == ParticleSpace::World) {
    const Mat4 emitter = EmitterMatrix();
    particle.position = Vec2{emitter * Vec4{particle.position, 0, 1}} + worldShift;
    // The 0 as last component leaves the emitter's position out: a velocity is turned and scaled,
    // not moved.
    particle.velocity = emitter * Vec4{particle.velocity, 0, 0};
  }
  // `Shape` divides by the life time, so one of 0 must not get in.
  if (particle.lifetime > 0) particles.push_back(particle);
}

Vec2 ParticleSystem::BirthPlace(Vec2 heading) const {
  RandomSource& random = CosmeticRandom();
  switch (shape) {
    case EmitterShape::Point: break;
    // The root spreads births evenly over the area: a draw of 0.25 lands at half the radius, and
    // the circle within that is a quarter of the whole.
    case EmitterShape::Circle: return heading * radius * std::sqrt(random.Real());
    case EmitterShape::Ring: return heading * radius;
    case EmitterShape::Box: return boxSize * Vec2{random.Real(-0.5f, 0.5f), random.Real(-0.5f, 0.5f)};
  }
  return Vec2{0};
}

Mat4 ParticleSystem::EmitterMatrix() const {
  if (scalingMode == ParticleScaling::Hierarchy) return transform().localToWorld();
  // The position and rotation are still the world's, and only the scales of the parents are left
  // out: a scale of 2 under a parent of 3 counts as 2 here, not 6.
  Mat4 matrix = glm::scale(glm::mat4_cast(transform().rotation()), transform().localScale());
  matrix[3] = Vec4{transform().position(), 1};
  return matrix;
}

}  // namespace engine
