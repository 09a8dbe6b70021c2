#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class SceneObject;

/// Which way a rotation takes to its angles.
enum class Turn {
  Shortest,
  Whole,  ///< from the present angles, read between -180 and 180, to the very numbers given: 720 is two turns
};

/// Each function starts a tween whose target is its first argument. A tween reads its start value when it starts, eases
/// out-quad unless said otherwise, goes on while its target is inactive, and ends silently when that is destroyed.
///
///     tween::Move(coin, aim, 0.5f).Ease(Ease::OutSine).OnComplete({this, &Purse::Ring});
namespace tween {

Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween MoveX(SceneObject& object, float to, float seconds);
Tween MoveY(SceneObject& object, float to, float seconds);
Tween MoveLocal(SceneObject& object, Vec3 to, float seconds);
Tween MoveLocalX(SceneObject& object, float to, float seconds);
Tween MoveLocalY(SceneObject& object, float to, float seconds);
Tween MoveAnchored(SceneObject& object, Vec2 to, float seconds);
/// To a world position in arcs that rise `height` above the straight line. Its ease is linear.
Tween Jump(SceneObject& object, Vec3 to, float height, int jumps, float seconds);
/// From where it is through the world points, on a Catmull-Rom curve whose length is covered evenly.
Tween Path(SceneObject& object, std::vector<Vec3> points, float seconds);

Tween Scale(SceneObject& object, Vec3 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);
/// Changes the `sizeDelta` of its rectangle.
Tween Resize(SceneObject& object, Vec2 to, float seconds);

Tween Rotate(SceneObject& object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween RotateLocal(SceneObject& object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
/// Adds a turn about the world's axes.
Tween RotateBy(SceneObject& object, Vec3 degrees, float seconds);
/// Adds a turn about its own axes.
Tween RotateLocalBy(SceneObject& object, Vec3 degrees, float seconds);

/// Swings out by `punch` and dies down to where it started, with `vibrato` swings a second. `elasticity`, from 0 to 1,
/// is how far it swings to the other side.
Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Jolts it about in the x-y plane, ever more weakly, and leaves it where it would have been without. Each jolt goes
/// against the last, give or take `randomness` degrees.
Tween Shake(SceneObject& object, Vec2 strength, float seconds, int vibrato = 10, float randomness = 90);

/// An empty sequence, with a linear ease. It ends with its owner, and when a step's target is gone at its turn.
TweenSequence Sequence(const Object& owner);
/// Calls back after a time, unless `target` is gone by then.
Tween Delay(const Object& target, float seconds, Callback<> then);

/// Ends, without completing them, the tweens with this id. A tween that was given no id has its target as id.
void Kill(const Object& id);
/// Ends, without completing them, the tweens whose id or target is this object.
void KillAllOf(const Object& object);
void KillAll();
bool IsRunning(const Object& id);

/// Shows the state at a share of the way; an ease may take that below 0 and above 1.
using Show = std::function<void(float share)>;
/// Any other tween: `begin` runs when it starts. Both functions may use the target freely.
Tween Custom(const Object& target, float seconds, std::function<Show()> begin);

/// A number, vector or colour behind a getter and a setter, which may use the target freely.
template <class Getter, class Setter>
Tween Value(const Object& target, Getter get, Setter set, std::decay_t<std::invoke_result_t<Getter>> to,
            float seconds) {
  return Custom(target, seconds, [=]() -> Show {
    return [=, from = get()](float share) { set(share == 1 ? to : Lerp(from, to, share)); };
  });
}

/// Hands `set` a number that runs from `from` to `to`.
template <class Setter>
Tween Number(const Object& target, float from, float to, float seconds, Setter set) {
  const auto get = [from] { return from; };
  return Value(target, get, std::move(set), to, seconds);
}

/// A member of the target: `tween::Field(*this, &Wheel::speed, 1500, 2)`.
template <class Target, class Owner, class T>
Tween Field(Target& target, T Owner::*member, std::type_identity_t<T> to, float seconds) {
  T& field = target.*member;
  const auto get = [&field] { return field; };
  const auto set = [&field](const T& value) { field = value; };
  return Value(target, get, set, to, seconds);
}

/// The alpha of a component with `alpha()` and `setAlpha`, or with `color()` and `setColor`.
template <class Target>
Tween Fade(Target& target, float to, float seconds) {
  if constexpr (requires { target.setAlpha(target.alpha()); }) {
    const auto get = [&target] { return target.alpha(); };
    const auto set = [&target](float alpha) { target.setAlpha(Clamp01(alpha)); };
    return Value(target, get, set, to, seconds);
  } else {
    const auto get = [&target] { return target.color().a; };
    const auto set = [&target](float alpha) { target.setColor(target.color().WithAlpha(Clamp01(alpha))); };
    return Value(target, get, set, to, seconds);
  }
}

/// The colour of a component with `color()` and `setColor`.
template <class Target>
Tween Tint(Target& target, Color to, float seconds) {
  const auto get = [&target] { return target.color(); };
  const auto set = [&target](Color color) { target.setColor(color); };
  return Value(target, get, set, to, seconds);
}

/// The fill amount of an image.
template <class Target>
Tween Fill(Target& target, float to, float seconds) {
  const auto get = [&target] { return target.fillAmount(); };
  const auto set = [&target](float amount) { target.setFillAmount(amount); };
  return Value(target, get, set, to, seconds);
}

}  // namespace tween
}  // namespace engine
