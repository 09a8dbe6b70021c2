#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class ParticleSystem;
struct Sprite;
}  // namespace engine

enum class E_BarrierType { Ice_Circle_Fragile, Magic, Juicer, Unshelled, BarrierItem_RedBag };

/// A board piece that stands in the fruits' way.
class BarrierItem : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<BarrierItem>& fields);

  bool isCheckNextState = false;
};

/// A barrier that takes hits, from big groups beside it and from bombs, and breaks when none is left.
class BarrierFragileBase : public BarrierItem {
 public:
  enum class E_EliminationMethod { Normal, Bomb };

  static void Describe(engine::Fields<BarrierFragileBase>& fields);

  /// Shows it, looking as its hits left say.
  virtual void Init();
  /// Takes one hit, if hits of that method count.
  void Hited(E_EliminationMethod inEliminationMethod);
  bool IsCanElimination(E_EliminationMethod inEliminationMethod) const;
  /// Breaks it now, unless it has broken.
  void HandleDie();

  float radius() const { return maxRadius * transform().localScale().x; }
  /// The hits left.
  int brokenTimes() const { return mBrokenTimes; }
  void setBrokenTimes(int times) { mBrokenTimes = times; }

  E_BarrierType type = E_BarrierType::Ice_Circle_Fragile;

 protected:
  virtual void RefreshSprite() = 0;
  /// Sounds, hides it and tells the level controller.
  virtual void HandleBroken();

  /// `spBroken` while the hits left are odd, else `spNormal`.
  const engine::Sprite* SpriteForHitsLeft() const;

 private:
  void OnCreate() override;

  void HitedSound() const;
  void RefreshScale();
  void CalculatePSTime();
  engine::Routine PlayHitEffect();

  /// Bomb: only bombs count.
  E_EliminationMethod eliminationMethod = E_EliminationMethod::Normal;
  const engine::Sprite* spNormal = nullptr;
  const engine::Sprite* spBroken = nullptr;
  int maxTimes = 1;
  /// Its size with all hits left, and with none.
  float maxScale = 1;
  float minScale = 1;
  /// At scale 1.
  float maxRadius = 2.2f;
  engine::Ref<engine::ParticleSystem> psHited;
  int mBrokenTimes = 1;
  float mParticleMaxTime = 0;
  bool hasBroken = false;
};

/// A solid obstacle; its collider does all the work.
class BarrierHardItem final : public engine::Behaviour {};

/// A row of barriers that holds the pile up in a scrolling theme.
class BarrierGroup final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<BarrierGroup>& fields);

  /// One of its barriers has broken, and then: the row has given way.
  bool isBreached = false;
  bool isDie = false;
  /// Where the camera goes then. After the last row it goes to the bottom of the theme instead.
  engine::Ref<engine::SceneObject> trsNextPoint;
  bool isLastPoint = true;
};
