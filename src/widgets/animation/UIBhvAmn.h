#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/tween/TweenHandle.h"

enum class E_ActionType { Move, Scale, Rotate, Alpha };
/// A step comes after all before it, or runs beside the last that did.
enum class E_UIBhvAmn { Append, Join };

/// One step of a UIBhvAmn.
struct UIBhvAmnItem {
  static void Describe(engine::Fields<UIBhvAmnItem>& fields);

  E_ActionType actionType = E_ActionType::Move;
  bool isWorld = false;
  engine::Vec3 from{0};
  /// For Rotate, the turn that is added; for Alpha, z is the alpha.
  engine::Vec3 to{0};
  E_UIBhvAmn joinType = E_UIBhvAmn::Join;
  engine::Ease ease = engine::Ease::Linear;
  float runTime = 0;
  /// Smaller runs earlier.
  int priority = 1;
};

/// Plays a list of tween steps, written in a template, on its object.
class UIBhvAmn final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIBhvAmn>& fields);

  /// Sets every step's start value now, in order, and plays the steps once. Returns the time of the longest step.
  /// At its end each play calls the callback that was given last.
  float Act(engine::Callback<> done = nullptr);

  std::vector<UIBhvAmnItem> bhvItemArr;

 private:
  engine::Callback<> callback;
};
