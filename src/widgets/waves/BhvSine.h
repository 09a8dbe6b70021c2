#pragma once

#include "widgets/waves/SineBase.h"

/// Swings one axis of its object's position, scale or rotation. It follows when something else moves or turns it.
class BhvSine final : public SineBase {
 public:
  enum class Movement { horizontal, vertical, depth, scale, scaleX, scaleY, scaleZ, eulerX, eulerY, eulerZ, value };

  static void Describe(engine::Fields<BhvSine>& fields);

  /// Swings that axis from now on, around where it is now.
  void SetMovement(Movement next);

  Movement movement = Movement::horizontal;

 private:
  void AfterInit() override;
  void UpdateFromPhase(float output) override;

  float ReadDriven() const;
  void WriteDriven(float amount);
};

/// Gives each child of its object the same BhvSine, each a little ahead of the one before.
class BhvSineGroup final : public engine::Component {
 public:
  static void Describe(engine::Fields<BhvSineGroup>& fields);

  void Init();
  static BhvSine& GetBhvSine(engine::SceneObject& item) { return item.GetOrAdd<BhvSine>(); }

  float period = 4;
  float periodOffset = 0;
  /// Seconds from one child to the next.
  float intervalTime = 0;
  float magnitude = 1;
  SineBase::Wave wave = SineBase::Wave::sine;
  BhvSine::Movement movement = BhvSine::Movement::vertical;

 private:
  void OnCreate() override { Init(); }
};
