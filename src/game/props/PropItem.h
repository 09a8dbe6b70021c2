#pragma once

#include "engine/scene/Behaviour.h"
#include "game/props/E_PropType.h"

/// A piece that acts on the board, whether it lies there or sits on a HUD button. Whoever fires it marks it as in use
/// and calls TriggerBegin; its action ends with TriggerEnd.
class PropItem : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<PropItem>& fields);

  void Init() { mIsDie = false; }
  /// In use: fired or merging. Taps, blasts and other bombs pass it over.
  bool isDie() const { return mIsDie; }
  void setIsDie(bool isDie) { mIsDie = isDie; }

  /// The visible start and the action of the kind.
  virtual void TriggerBegin_Effects() {}
  virtual void TriggerBegin(engine::Callback<> callBack = {});
  /// What it does to the board round a point. `deltaTime` is the pause between the bombs that it sets off.
  virtual void TriggerIn(engine::Vec3 /*posCenter*/, float /*deltaTime*/) {}
  /// Sends a board prop back to its pool, and arms a button again.
  virtual void TriggerEnd();

  E_PropType propType = E_PropType::Bomb_line;
  float radius = 0;  ///< its own size, by which it reaches into a blast

 protected:
  static constexpr float kChainDelay = 0.5f;

  /// Plays a pooled burst among the fruits.
  static void PlayBurst(std::string_view pool, engine::Vec3 position);
  /// The point of the board that the camera looks at.
  static engine::Vec3 MiddleOfView();

 private:
  bool mIsDie = false;
};
