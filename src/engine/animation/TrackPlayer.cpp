/*
 * Turns an animation track into a function that shows it at a given time. `BindTrack` takes the
 * axis off the property's name, finds the scene object or component field that the rest names, and
 * picks a way to read and write it. `Glide` then blends between keys for numbers, vectors and
 * colours, while `Switch` hands over the text of one key at a time for everything else. The
 * functions returned hold plain references to what they change, so each checks its `Ref` to the
 * owner before it touches them.
 */
#include "engine/animation/TrackPlayer.h"

#include <array>
#include <optional>

#include "engine/core/Strings.h"

namespace engine {
namespace {

using TextKeys = std::vector<Keyframe<std::string>>;
/// The axis or channel that a track is limited to.
using Axis = std::optional<int>;
/// What such a track does with the rest.
enum class OtherAxes { Free, HeldAsAtStart };

// A plain number has one axis, and `Glide` has already refused an index above 0.
float& AxisOf(float& number, int) { return number; }
// The order matches "rgba" in `TakeAxis`. The index is not checked here; `Glide` does that when
// the track is bound.
float& AxisOf(Color& color, int axis) { return *std::array{&color.r, &color.g, &color.b, &color.a}[axis]; }
template <int N>
float& AxisOf(glm::vec<N, float>& vector, int axis) {
  return vector[axis];
}

/// Takes a trailing ".y" or ".a" off a property.
Axis TakeAxis(std::string_view& property) {
  // "position.y" becomes "position" with axis 1, and "color.a" becomes "color" with axis 3. A
  // longer last part, as in "Type.color", is left as it is.
  if (property.size() < 2 || property[property.size() - 2] != '.') return std::nullopt;
  for (const std::string_view names : {"xyz", "rgba"}) {
    if (const std::size_t index = names.find(property.back()); index != names.npos) {
      property.remove_suffix(2);
      return static_cast<int>(index);
    }
  }
  return std::nullopt;
}

/// Plays values between the keys. `get` and `set` may use `owner` freely.
template <class Getter, class Setter>
TrackPlayer Glide(Ref<Object> owner, const TextKeys& texts, Axis axis, Getter get, Setter set,
                  OtherAxes others = OtherAxes::Free) {
  using T = decltype(get());
  if (!axis) {
    return [=, keys = ParseValues<T>(texts)](float time, bool) {
      if (owner) set(Interpolate(keys, time));
    };
  }
  // Counts the floats in the value: a vector of two takes x and y, but z has index 2 and is
  // refused.
  if (*axis >= static_cast<int>(sizeof(T) / sizeof(float))) throw Error("there is no such axis");
  return [=, keys = ParseValues<float>(texts), whole = T{}](float time, bool isStart) mutable {
    if (!owner) return;
    // Reading the value afresh keeps what other tracks or game code did to the other axes since
    // the last call. With `HeldAsAtStart` the copy from the start is used until the next start.
    if (isStart || others == OtherAxes::Free) whole = get();
    AxisOf(whole, *axis) = Interpolate(keys, time);
    set(whole);
  };
}

/// Hands `set` the text of each key as its time comes. It may use `owner` freely.
template <class Setter>
TrackPlayer Switch(Ref<Object> owner, const TextKeys& keys, Setter set) {
  return [=, shown = keys.size()](float time, bool isStart) mutable {
    // No key has this index, so the first call after a start hands over its key even if the same
    // one was shown last.
    if (isStart) shown = keys.size();
    // The last key whose time has come, or the first key before any has. With keys at 0 and 0.5,
    // time 0.4 gives index 0 and time 0.5 gives index 1.
    std::size_t due = 0;
    while (due + 1 < keys.size() && keys[due + 1].time <= time) ++due;
    // Indices are compared, not values, so whatever other code sets between two keys stays until
    // the next key is due.
    if (owner && std::exchange(shown, due) != due) set(keys[due].value);
  };
}

template <class T>
TrackPlayer GlideTransform(SceneObject& object, const TextKeys& keys, Axis axis, T (Transform::*getter)() const,
                           void (Transform::*setter)(T), OtherAxes others = OtherAxes::Free) {
  const auto get = [&object, getter] { return (object.transform().*getter)(); };
  const auto set = [&object, setter](T value) { (object.transform().*setter)(value); };
  return Glide(object, keys, axis, get, set, others);
}

/// As in a template, a single number is a turn about z and a missing z of a scale is 1.
TextKeys WithThreeAxes(TextKeys keys, std::string_view property) {
  for (auto& key : keys) {
    const auto commas = std::ranges::count(key.value, ',');
    if (property == "rotation" && commas == 0) key.value.insert(0, "0,0,");
    if (property == "scale" && commas == 1) key.value += ",1";
  }
  return keys;
}

TrackPlayer BindToObject(SceneObject& object, std::string_view property, Axis axis, const TextKeys& texts) {
  using T = Transform;
  // With an axis each key is a single number for that axis, which must not be filled up to three.
  const TextKeys keys = axis ? texts : WithThreeAxes(texts, property);
  if (property == "position") return GlideTransform(object, keys, axis, &T::anchoredPosition, &T::setAnchoredPosition);
  if (property == "size") return GlideTransform(object, keys, axis, &T::sizeDelta, &T::setSizeDelta);
  if (property == "scale") return GlideTransform<Vec3>(object, keys, axis, &T::localScale, &T::setLocalScale);
  if (property == "rotation") {
    // The other angles are those at the start: read back in each frame, they would flip once x passes 90 degrees.
    return GlideTransform(object, keys, axis, &T::localEulerAngles, &T::setLocalEulerAngles, OtherAxes::HeldAsAtStart);
  }
  if (property != "active") throw Error("there is no such property");
  return Switch(object, keys, [&object](std::string_view text) { object.SetActive(ParseValue<bool>(text)); });
}

template <class T>
TrackPlayer GlideField(Component& component, void* address, const TextKeys& keys, Axis axis) {
  T& field = *static_cast<T*>(address);
  const auto get = [&field] { return field; };
  const auto set = [&field, &component](T value) {
    // The component hears of a change only if the value differs, so a track resting on its last
    // key does not notify it in every frame.
    if (std::exchange(field, value) != value) component.OnFieldsChanged();
  };
  return Glide(component, keys, axis, get, set);
}

TrackPlayer BindToField(Component& component, std::string_view name, Axis axis, const TextKeys& keys) {
  // Goes through `setEnabled`, so it is looked for before the reflected fields.
  if (name == "enabled") {
    return Switch(component, keys, [&component](std::string_view on) { component.setEnabled(ParseValue<bool>(on)); });
  }
  const FieldInfo* field = component.type().FindField(name);
  if (!field || field->codec->kind != Codec::Kind::Plain) throw Error("there is no such plain field");
  // The cast to void* gives the start of the whole object, which may differ from the address of
  // its `Component` part.
  void* address = field->locate(dynamic_cast<void*>(&component));
  const auto* codec = static_cast<const PlainCodec*>(field->codec);
  // Codecs are told apart by address. Plain types not listed here cannot be blended, so their keys
  // are parsed one by one as they fall due.
  if (codec == &BuiltInCodec<float>()) return GlideField<float>(component, address, keys, axis);
  if (codec == &BuiltInCodec<Vec2>()) return GlideField<Vec2>(component, address, keys, axis);
  if (codec == &BuiltInCodec<Vec3>()) return GlideField<Vec3>(component, address, keys, axis);
  if (codec == &BuiltInCodec<Color>()) return GlideField<Color>(component, address, keys, axis);
  return Switch(component, keys, [=, &component](std::string_view text) {
    codec->Parse(address, text);
    component.OnFieldsChanged();
  });
}

}  // namespace

TrackPlayer BindTrack(const AnimationTrack& track, SceneObject& target) {
  const TextKeys& keys = track.keys.frames;
  if (keys.empty()) throw Error("there are no keys");
  std::string_view property = track.property;
  const Axis axis = TakeAxis(property);
  const std::size_t dot = property.find('.');
  if (dot == property.npos) return BindToObject(target, property, axis, keys);
  // "Type.color.a" arrives here as "Type.color" with axis 3. The first component whose type has
  // that name is taken, even if the object has several.
  for (const auto& component : target.components()) {
    if (component->type().name == property.substr(0, dot)) {
      return BindToField(*component, property.substr(dot + 1), axis, keys);
    }
  }
  throw Error(Quoted(target.name()) + " has no such component");
}

}  // namespace engine
