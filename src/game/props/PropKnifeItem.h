#pragma once

#include "engine/physics/Collider.h"
#include "game/props/HandHeld.h"
#include "game/props/PropItem.h"

/// The hand-held knife: it sends a blade across the board.
class PropKnifeItem final : public HandHeld<PropItem> {
 public:
  void Trigger_InGame() override;
};

/// The pooled blade, which cuts every live fruit that its trigger touches.
class PropKnifeAct final : public engine::Behaviour, public engine::ContactListener {
 public:
  /// Sweeps once from left to right, goes back to its pool and calls back.
  void Act(engine::Callback<> inCallback);

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  /// A change of level destroys a blade in mid-sweep; its knife must still be armed again.
  void OnDestroy() override { Report(); }
  void EndSweep();
  void Report() { std::exchange(mCallback, {})(); }

  engine::Callback<> mCallback;
};
