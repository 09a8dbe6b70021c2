#pragma once

#include <optional>
#include <vector>

#include "engine/particles/ParticleValues.h"
#include "engine/render/Effects.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Sprite;
struct Vertex;

/// Where particles are born: at the origin, inside or on the edge of a circle, or inside a box.
enum class EmitterShape { Point, Circle, Ring, Box };
/// Whether particles move with their emitter, or stay behind in the world.
enum class ParticleSpace { Local, World };
/// Whether the scales above the emitter count, or its own alone.
enum class ParticleScaling { Hierarchy, Local };

/// Emits, moves and draws many small sprites. Lengths are in the object's own units (world units in the world, pixels
/// on a canvas), times in seconds, angles in degrees anticlockwise from the right.
class ParticleSystem final : public Renderer {
 public:
  static void Describe(Fields<ParticleSystem>& fields);

  /// The longest start life time among the emitting systems on and below an object. A curve counts as 0.
  static float LongestLifetime(const SceneObject& root);
  /// Makes every system on and below an object scale with the hierarchy.
  static void ScaleWithHierarchy(const SceneObject& root);

  // These four also act on the active systems below it. Deactivating an object clears and stops its systems.

  /// Starts emitting, unless it already is.
  void Play();
  /// Clears, and plays from the start.
  void Restart();
  /// Stops emitting; the particles live out their lives.
  void Stop();
  /// Removes the particles.
  void Clear();

  /// Adds particles now, whether it plays or not.
  void Emit(int count);
  /// From Play until its last particle, and those of the systems below it, are gone.
  bool isPlaying() const { return mIsPlaying; }
  int particleCount() const { return static_cast<int>(particles.size()); }

  void Draw(DrawList& list) override;

  /// When it is no longer playing, unless it was deactivated.
  Event<> onStopped;

  bool playOnEnable = true;
  float startDelay = 0;
  float duration = 1;  ///< of the emission, or of one loop
  bool looping = false;
  bool prewarm = false;  ///< starts as if it had been playing for a life time

  bool emissionEnabled = true;
  Bursts bursts;
  float rate = 0;              ///< particles a second
  float rateOverDistance = 0;  ///< particles for each unit that the emitter travels
  int maxParticles = 300;

  EmitterShape shape = EmitterShape::Point;
  float radius = 0.5f;
  Vec2 boxSize{1};
  float direction = 90;
  float spread = 360;       ///< the whole angle round `direction` in which particles fly
  bool evenSpread = false;  ///< a burst's particles fly at equal angles

  StartValue startLifetime = 1;
  StartValue startSpeed = 0;
  StartValue startSize = 1;  ///< the width; the height follows the sprite
  StartValue startRotation = 0;
  StartValue spin = 0;    ///< degrees a second
  StartValue tumble = 0;  ///< degrees a second about its own x axis, as paper falls
  StartColor startColor;

  float gravity = 0;  ///< downward acceleration
  float drag = 0;     ///< the speed falls to about a third in 1 / drag seconds
  float orbit = 0;    ///< degrees a second round the emitter

  Curve sizeOverLifetime;
  Curve heightOverLifetime;    ///< multiplies the height alone
  Gradient colorOverLifetime;  ///< multiplies the start colour; switched off while it is empty

  std::vector<const Sprite*> sprites;  ///< each particle takes one; a plain square without any
  Blend blend = Blend::Normal;
  bool alignToVelocity = false;  ///< the right of the sprite, turned by its rotation, points the way it flies
  float stretch = 0;             ///< lengthens it along its way by the distance of this many seconds
  ParticleSpace space = ParticleSpace::Local;
  ParticleScaling scalingMode = ParticleScaling::Hierarchy;

 private:
  template <class, auto>
  friend class Stepper;

  /// Position and velocity are in the system's `space`.
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age;
    float lifetime;
    float size;
    float rotation;  // radians, like the two rates
    float spin;
    float tumble;
    Color color;
    const Sprite* sprite;
  };

  void OnEnable() override;
  void OnDisable() override;

  void Begin();
  void KeepStepping();
  bool needsSteps() const { return mIsPlaying; }
  void Step(float seconds);
  void Simulate(float seconds);
  void MoveParticles(float seconds);
  void RunEmission(float seconds);
  void EmitBursts(float from, float to);
  void EmitAlongWay(float seconds);
  void SpawnTogether(int count);
  void Spawn(float shareOfSpread, Vec2 worldShift);
  Vec2 BirthPlace(Vec2 heading) const;
  bool IsAnythingAlive() const;
  /// From the emitter's space to the world, as the scaling mode has it.
  Mat4 EmitterMatrix() const;
  void Shape(const Particle& particle, float unit, Vertex* corners) const;

  std::vector<Particle> particles;
  std::optional<Vec2> lastPlace;
  float time = 0;  // within the duration; negative during the start delay
  float owed = 0;  // the fraction of a particle that the rates have earned
  bool isEmitting = false;
  bool needsPrewarm = false;
  bool mIsPlaying = false;
};

}  // namespace engine
