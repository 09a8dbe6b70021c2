#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Fades everything on and below its object together, and can make it deaf to the pointer.
class CanvasGroup final : public Component {
 public:
  static void Describe(Fields<CanvasGroup>& fields);

  /// The product of the alphas of the groups on and above the object.
  static float AlphaOf(const SceneObject& object);
  /// Whether no group on or above the object switches its controls off.
  static bool AllowsInteraction(const SceneObject& object);

  float alpha() const { return Clamp01(mAlpha); }
  void setAlpha(float alpha) { mAlpha = alpha; }

  /// When false, the controls below still stop the pointer but do not answer it.
  bool interactable = true;
  /// When false, the pointer goes through to what lies behind.
  bool blocksRaycasts = true;

 private:
  float mAlpha = 1;
};

}  // namespace engine
