/*
 * Builds the ready-made tweens and hands them to the Tweener. Plain changes of a value pass a
 * getter and a setter to Value; jumps, paths, relative turns, punches and shakes pass Custom a
 * begin function. That function runs at the first frame after the delay, reads the start state and
 * returns the function that shows a share of the way. Value itself ends in Custom, which creates
 * the node, so starting a tween has a single route.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/animation/Curve.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Spline.h"
#include "engine/tween/TweenNode.h"

namespace engine::tween {
namespace {

/// One value of a transform.
template <class T>
struct Property {
  // Pointers to the accessors of Transform, so that one getter and setter pair can serve every
  // property in the table below.
  T (Transform::*get)() const;
  void (Transform::*set)(T);

  T Of(const SceneObject& object) const { return (object.transform().*get)(); }
  void Set(SceneObject& object, T value) const { (object.transform().*set)(value); }
};

constexpr Property<Vec3> kPosition{&Transform::position, &Transform::setPosition};
constexpr Property<Vec3> kLocalPosition{&Transform::localPosition, &Transform::setLocalPosition};
constexpr Property<Vec2> kAnchoredPosition{&Transform::anchoredPosition, &Transform::setAnchoredPosition};
constexpr Property<Vec3> kScale{&Transform::localScale, &Transform::setLocalScale};
constexpr Property<Vec2> kSize{&Transform::sizeDelta, &Transform::setSizeDelta};
constexpr Property<Vec3> kAngles{&Transform::eulerAngles, &Transform::setEulerAngles};
constexpr Property<Vec3> kLocalAngles{&Transform::localEulerAngles, &Transform::setLocalEulerAngles};

constexpr int kX = 0;
constexpr int kY = 1;

template <class T>
Tween Change(SceneObject& object, Property<T> property, T to, float seconds) {
  // The lambdas hold a reference to the object. It is also passed as the target, and a tween ends
  // with its target, so the reference is not used after the object is gone.
  const auto get = [&object, property] { return property.Of(object); };
  const auto set = [&object, property](T value) { property.Set(object, value); };
  return Value(object, get, set, to, seconds);
}

Tween ChangeAxis(SceneObject& object, Property<Vec3> property, int axis, float to, float seconds) {
  const auto get = [=, &object] { return property.Of(object)[axis]; };
  const auto set = [=, &object](float value) {
    // The whole vector is read anew at every change and one axis replaced, so that MoveX and MoveY
    // can run on the same object together. A vector kept from the start would undo the other
    // tween's axis.
    Vec3 whole = property.Of(object);
    whole[axis] = value;
    property.Set(object, whole);
  };
  return Value(object, get, set, to, seconds);
}

Tween TurnTo(SceneObject& object, Property<Vec3> angles, Vec3 to, float seconds, Turn turn) {
  const auto get = [=, &object] {
    const Vec3 near = turn == Turn::Shortest ? to : Vec3{0};
    Vec3 from = angles.Of(object);
    // Rewrites each start angle as the equivalent one within half a turn of `near`, since the
    // interpolation is on plain numbers. From 10 to 350, Shortest starts at 350 + 20 = 370 and
    // turns back by 20 degrees; Whole starts at 10 and turns forward by 340.
    for (int axis = 0; axis < Vec3::length(); ++axis) from[axis] = near[axis] + DeltaAngle(near[axis], from[axis]);
    return from;
  };
  const auto set = [&object, angles](Vec3 degrees) { angles.Set(object, degrees); };
  return Value(object, get, set, to, seconds);
}

/// Keys from rest to rest, by way of `peak(index, strength)` for strengths that fall from 1. The swings grow slower.
template <class Peak>
std::vector<Keyframe<Vec3>> Swings(float seconds, int vibrato, Peak peak) {
  // At least two keys after the first: one peak and the return to rest. Half a second at a vibrato
  // of 10 gives 5.
  const int count = std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
  std::vector<Keyframe<Vec3>> keys{{0, Vec3{0}}};
  for (int i = 1; i <= count; ++i) {
    // Gaps between keys grow in proportion to i. A count of 4 puts the keys at 0.1, 0.3, 0.6 and
    // 1, with strengths 1, 0.75 and 0.5 for the peaks; the last key is plain rest, so that the
    // swing ends exactly where it began.
    const float time = static_cast<float>(i * (i + 1)) / static_cast<float>(count * (count + 1));
    const float strength = 1 - static_cast<float>(i - 1) / static_cast<float>(count);
    keys.push_back({time, i < count ? peak(i, strength) : Vec3{0}, Ease::OutQuad});
  }
  return keys;
}

Tween Punch(SceneObject& object, Property<Vec3> property, Vec3 punch, float seconds, int vibrato, float elasticity) {
  const auto keys = Swings(seconds, vibrato, [&](int index, float strength) {
    // Odd keys swing out and even ones to the other side. With an elasticity of 0 the even keys
    // are at rest, so it swings to one side only.
    return punch * strength * (index % 2 == 1 ? 1 : -Clamp01(elasticity));
  });
  const auto begin = [=, &object]() -> Show {
    // Read when the tween starts, not when it is created, so a delayed punch swings about the
    // value found then. Every frame writes rest plus offset, which overrides other changes to this
    // property in the meantime.
    const Vec3 rest = property.Of(object);
    return [=, &object](float share) { property.Set(object, rest + Interpolate(keys, share)); };
  };
  // The keys carry their own easing, and the default ease on top would distort their timing.
  return Custom(object, seconds, begin).Ease(Ease::Linear);
}

}  // namespace

Tween Move(SceneObject& object, Vec3 to, float seconds) { return Change(object, kPosition, to, seconds); }
Tween MoveX(SceneObject& object, float to, float seconds) { return ChangeAxis(object, kPosition, kX, to, seconds); }
Tween MoveY(SceneObject& object, float to, float seconds) { return ChangeAxis(object, kPosition, kY, to, seconds); }
Tween MoveLocal(SceneObject& object, Vec3 to, float seconds) { return Change(object, kLocalPosition, to, seconds); }

Tween MoveLocalX(SceneObject& object, float to, float seconds) {
  return ChangeAxis(object, kLocalPosition, kX, to, seconds);
}

Tween MoveLocalY(SceneObject& object, float to, float seconds) {
  return ChangeAxis(object, kLocalPosition, kY, to, seconds);
}

Tween MoveAnchored(SceneObject& object, Vec2 to, float seconds) {
  return Change(object, kAnchoredPosition, to, seconds);
}

Tween Jump(SceneObject& object, Vec3 to, float height, int jumps, float seconds) {
  const auto begin = [=, &object]() -> Show {
    return [=, &object, from = kPosition.Of(object)](float share) {
      // Position within the current hop, from 0 to 1. With two jumps a share of 0.25 gives 0.5,
      // where 4 * 0.5 * 0.5 = 1 lifts by the full height. At a share of 1 the fraction is 0, so
      // the object lands on `to`.
      const float arc = glm::fract(Clamp01(share) * static_cast<float>(std::max(jumps, 1)));
      kPosition.Set(object, glm::mix(from, to, share) + Vec3{0, 4 * height * arc * (1 - arc), 0});
    };
  };
  return Custom(object, seconds, begin).Ease(Ease::Linear);
}

Tween Path(SceneObject& object, std::vector<Vec3> points, float seconds) {
  // Moves its points into the spline and so may run only once, which ValueNode::Show ensures by
  // clearing `begin` before the call.
  return Custom(object, seconds, [&object, points = std::move(points)]() mutable -> Show {
    constexpr float kSamePlace = 1e-3f;
    const Vec3 here = kPosition.Of(object);
    // The present position becomes the first point unless the path already begins there. This also
    // gives an empty path the one point that Spline needs.
    if (points.empty() || glm::distance(points.front(), here) > kSamePlace) points.insert(points.begin(), here);
    return [&object, spline = Spline(std::move(points))](float share) { kPosition.Set(object, spline.At(share)); };
  });
}

Tween Scale(SceneObject& object, Vec3 to, float seconds) { return Change(object, kScale, to, seconds); }
Tween Scale(SceneObject& object, float to, float seconds) { return Scale(object, Vec3{to}, seconds); }
Tween Resize(SceneObject& object, Vec2 to, float seconds) { return Change(object, kSize, to, seconds); }

Tween Rotate(SceneObject& object, Vec3 degrees, float seconds, Turn turn) {
  return TurnTo(object, kAngles, degrees, seconds, turn);
}

Tween RotateLocal(SceneObject& object, Vec3 degrees, float seconds, Turn turn) {
  return TurnTo(object, kLocalAngles, degrees, seconds, turn);
}

Tween RotateBy(SceneObject& object, Vec3 degrees, float seconds) {
  return Custom(object, seconds, [&transform = object.transform(), degrees]() -> Show {
    const Quat from = transform.rotation();
    // The turn multiplies from the left, hence about the world's axes. The angles are scaled
    // before they become a quaternion, so 360 degrees makes a full circle, where blending two
    // quaternions would see equal ends and stand still.
    return [=, &transform](float share) { transform.setRotation(FromEuler(degrees * share) * from); };
  });
}

Tween RotateLocalBy(SceneObject& object, Vec3 degrees, float seconds) {
  return Custom(object, seconds, [&transform = object.transform(), degrees]() -> Show {
    const Quat from = transform.localRotation();
    // Multiplied from the right, the turn is about the object's own axes.
    return [=, &transform](float share) { transform.setLocalRotation(from * FromEuler(degrees * share)); };
  });
}

Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(object, kScale, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(object, kLocalAngles, punch, seconds, vibrato, elasticity);
}

Tween Shake(SceneObject& object, Vec2 strength, float seconds, int vibrato, float randomness) {
  // Not the cosmetic chance: a shake moves the bodies below the object.
  float degrees = Random().Real(0, 360);
  const auto keys = Swings(seconds, vibrato, [&](int, float fading) {
    // The angle carries over from jolt to jolt. With no randomness a start at 30 gives 210, 390
    // and so on, straight back and forth; with 90, the next jolt may go anywhere in the half
    // circle facing away from the last.
    degrees += 180 + Random().Real(-randomness, randomness);
    return Vec3{Vec2{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))} * strength * fading, 0};
  });
  const auto begin = [&object, keys]() -> Show {
    // Only the change is applied, so that shakes which overlap leave nothing behind.
    return [&object, keys, applied = Vec3{0}](float share) mutable {
      const Vec3 offset = Interpolate(keys, share);
      // Takes back the offset of the previous frame and adds the new one: after 3, an offset of 1
      // moves the object by -2. The last key is zero, so a finished shake has removed all it
      // added, and movement by other code is kept.
      kLocalPosition.Set(object, kLocalPosition.Of(object) - std::exchange(applied, offset) + offset);
    };
  };
  return Custom(object, seconds, begin).Ease(Ease::Linear);
}

TweenSequence Sequence(const Object& owner) {
  return TweenSequence{Single<Tweener>().Start(std::make_unique<SequenceNode>(owner.handle()))};
}

Tween Delay(const Object& target, float seconds, Callback<> then) {
  // The wait is the duration of a tween that shows nothing, so its completion is the callback.
  return Custom(target, seconds, nullptr).OnComplete(std::move(then));
}

Tween Custom(const Object& target, float seconds, std::function<Show()> begin) {
  // The node gets the target's handle, not a reference, which lets it find out that the target is
  // gone.
  return Tween{Single<Tweener>().Start(std::make_unique<ValueNode>(target.handle(), seconds, std::move(begin)))};
}

// Matches the id alone: a tween that was given another id survives a Kill of its target, but not a
// KillAllOf.
void Kill(const Object& id) { Single<Tweener>().Kill(id.handle()); }
void KillAllOf(const Object& object) { Single<Tweener>().KillAllOf(object.handle(), {}); }
void KillAllOf(const Object& object, const Tween& spared) { Single<Tweener>().KillAllOf(object.handle(), spared.node); }
void KillAll() { Single<Tweener>().KillAll(); }
bool IsRunning(const Object& id) { return Single<Tweener>().IsRunning(id.handle()); }

}  // namespace engine::tween
