/*
 * Turns a wave's output into a local rotation. The output is the angle about the chosen axis, laid
 * over the rotation saved at initialisation.
 */
#include "widgets/waves/BhvSineRotate.h"

using namespace engine;

void BhvSineRotate::Describe(Fields<BhvSineRotate>& fields) {
  fields.Inherit<SineBase>()
      .Add("rotateAxis", &BhvSineRotate::rotateAxis)
      .Method("ResetState", &BhvSineRotate::ResetState);
}

void BhvSineRotate::UpdateFromPhase(float output) {
  const Vec3 axis{rotateAxis == Axis::X, rotateAxis == Axis::Y, rotateAxis == Axis::Z};
  transform().setLocalRotation(FromEuler(axis * output) * _saveRotation);
}
