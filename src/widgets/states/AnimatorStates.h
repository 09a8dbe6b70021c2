#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"

/// Resets triggers of the animator beside it as its state begins and ends.
class FSMClearSignals final : public engine::StateBehaviour {
 public:
  static void Describe(engine::Fields<FSMClearSignals>& fields);

  void OnStateEnter(engine::Animator& animator) override;
  void OnStateExit(engine::Animator& animator) override;

  std::vector<std::string> ClearEnter;
  std::vector<std::string> ClearExit;
};

/// Tells the animator's parent object of its state, in the messages that a BhvFSM sends. The parent must hear them.
class FSMMessagePass final : public engine::StateBehaviour {
 public:
  static void Describe(engine::Fields<FSMMessagePass>& fields);

  void OnStateEnter(engine::Animator& /*animator*/) override { Pass(enter, "Enter"); }
  void OnStateUpdate(engine::Animator& /*animator*/) override { Pass(update, "Update"); }
  void OnStateExit(engine::Animator& /*animator*/) override { Pass(exit, "Exit"); }

  /// What the state is called in the messages.
  std::string StateName;
  bool enter = true;
  bool update = false;
  bool exit = false;

 private:
  void Pass(bool isWanted, std::string_view moment) const;
};

/// Draws a parameter of the animator anew: as its state begins, or if that loops, as it starts over.
class FSMRandomValue final : public engine::StateBehaviour {
 public:
  static void Describe(engine::Fields<FSMRandomValue>& fields);

  void OnStateEnter(engine::Animator& animator) override;
  void OnStateUpdate(engine::Animator& animator) override;

  std::string floatKey;
  float minValue = 0;
  float maxValue = 1;

 private:
  void Draw(engine::Animator& animator) const;
};
