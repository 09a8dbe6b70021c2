#pragma once

#include "widgets/waves/SineBase.h"

/// Wobbles its object about one axis of its parent's space. The magnitude is in degrees.
class BhvSineRotate final : public SineBase {
 public:
  enum class Axis { X, Y, Z };

  static void Describe(engine::Fields<BhvSineRotate>& fields);

  /// Takes the present rotation as the one to wobble around.
  void ResetState() { _saveRotation = transform().localRotation(); }

  Axis rotateAxis = Axis::Z;

 private:
  void AfterInit() override { ResetState(); }
  void UpdateFromPhase(float output) override;

  engine::Quat _saveRotation = engine::kNoRotation;
};
