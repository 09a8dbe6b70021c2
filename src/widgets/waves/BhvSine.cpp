/*
 * Moves one property of a transform, a position, scale or angle, around a base value. DriveOf
 * turns the movement into a property and an axis, which ReadDriven and WriteDriven use, and
 * UpdateFromPhase writes initialValue plus the output it is given. lastKnownValue remembers what
 * the transform held after that write, so that changes made elsewhere can be told apart from its
 * own. BhvSineGroup gives its settings to the sines of its children, each with a later offset.
 */
#include "widgets/waves/BhvSine.h"

#include <cmath>

using namespace engine;

namespace {

using Movement = BhvSine::Movement;

// None is for a movement that drives nothing on the transform; it reads as 0 and writes nothing.
enum class Property { None, Position, Scale, Angle };

struct Drive {
  Property property = Property::None;
  int axis = 0;
};

// The axis is the distance from the first enumerator of a range, so each range must stay unbroken
// and in x, y, z order: the one after scaleX gives axis 1.
Drive DriveOf(Movement movement) {
  const auto within = [movement](Movement first, Movement last) { return movement >= first && movement <= last; };
  const auto after = [movement](Movement first) { return static_cast<int>(movement) - static_cast<int>(first); };
  if (within(Movement::horizontal, Movement::depth)) return {Property::Position, after(Movement::horizontal)};
  // Uniform scale is read from x alone, though WriteDriven sets all three axes.
  if (movement == Movement::scale) return {Property::Scale, 0};
  if (within(Movement::scaleX, Movement::scaleZ)) return {Property::Scale, after(Movement::scaleX)};
  if (within(Movement::eulerX, Movement::eulerZ)) return {Property::Angle, after(Movement::eulerX)};
  return {};
}

/// A turn about x reads back as it was written only from -90 to 90 degrees.
float WithinQuarterTurn(float degrees) { return std::remainder(degrees, 180.0f); }

}  // namespace

void BhvSine::Describe(Fields<BhvSine>& fields) {
  fields.Inherit<SineBase>().Add("movement", &BhvSine::movement).Method("SetMovement", &BhvSine::SetMovement);
}

void BhvSine::SetMovement(Movement next) {
  movement = next;
  // Reads the base afresh, since the old one belongs to the property driven before.
  AfterInit();
}

void BhvSine::AfterInit() {
  if (movement >= Movement::horizontal && movement <= Movement::value) {
    initialValue = ReadDriven();
  } else {
    Log("Invalid sin movement type");
  }
  lastKnownValue = initialValue;
}

void BhvSine::UpdateFromPhase(float output) {
  // Outside movement since the last write goes into the base: with a base of 5, a last value of 6
  // and a present one of 8, the base becomes 7. Scale keeps its base, so an outside change to the
  // driven scale is overwritten.
  if (DriveOf(movement).property != Property::Scale) initialValue += ReadDriven() - lastKnownValue;
  WriteDriven(initialValue + output);
  // Read back instead of reusing the sum, because an angle may come back in another form than it
  // was written, and the difference would pass for outside movement in the next call.
  lastKnownValue = ReadDriven();
}

float BhvSine::ReadDriven() const {
  const auto [property, axis] = DriveOf(movement);
  switch (property) {
    case Property::Position: return transform().localPosition()[axis];
    case Property::Scale: return transform().localScale()[axis];
    case Property::Angle: return transform().localEulerAngles()[axis];
    case Property::None: break;
  }
  return 0;
}

void BhvSine::WriteDriven(float amount) {
  if (movement == Movement::eulerX) amount = WithinQuarterTurn(amount);
  const Drive drive = DriveOf(movement);
  // Works on a copy of the vector and replaces the driven axis, so the other two keep their
  // present values.
  const auto changed = [&](Vec3 vector) {
    vector[drive.axis] = amount;
    return vector;
  };
  Transform& place = transform();
  switch (drive.property) {
    case Property::Position: return place.setLocalPosition(changed(place.localPosition()));
    case Property::Scale:
      return place.setLocalScale(movement == Movement::scale ? Vec3{amount} : changed(place.localScale()));
    case Property::Angle: return place.setLocalEulerAngles(changed(place.localEulerAngles()));
    case Property::None: return;
  }
}

void BhvSineGroup::Describe(Fields<BhvSineGroup>& fields) {
  fields.Add("period", &BhvSineGroup::period)
      .Add("periodOffset", &BhvSineGroup::periodOffset)
      .Add("intervalTime", &BhvSineGroup::intervalTime)
      .Add("magnitude", &BhvSineGroup::magnitude)
      .Add("wave", &BhvSineGroup::wave)
      .Add("movement", &BhvSineGroup::movement)
      .Method("Init", &BhvSineGroup::Init);
}

void BhvSineGroup::Init() {
  for (int i = 0; i < object().childCount(); ++i) {
    BhvSine& sine = GetBhvSine(*object().Child(i));
    sine.period = period;
    sine.wave = wave;
    sine.movement = movement;
    // Staggers the children by their order: with a periodOffset of 0 and an intervalTime of 0.2,
    // the first three get 0, 0.2 and 0.4.
    sine.periodOffset = periodOffset + intervalTime * static_cast<float>(i);
    sine.setMagnitude(magnitude);
    // Comes last, so that it runs with the settings just given.
    sine.Init();
  }
}
