#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "widgets/states/StateMessages.h"

/// A state machine of plain names. The code of the state "jump" is in the described methods OnJumpEnter, OnJumpUpdate
/// and OnJumpExit of any component on its object; each may be left out.
class BhvFSM final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<BhvFSM>& fields);
  static std::string GetStringUpper(std::string_view s) { return StateMessages::GetStringUpper(s); }

  /// The first state becomes the current one, without being entered.
  void AddState(const std::string& state);
  void AddStates(const std::vector<std::string>& states);
  void RemoveAllState();
  std::optional<std::string> GetState(const std::string& state) const;

  /// Empty while there is none.
  const std::string& currentState() const { return _currentState; }
  const std::string& preState() const { return _preState; }
  bool CompareState(std::string_view state) const { return _currentState == state; }

  /// A state that is not listed leaves the machine in none.
  void ChangeState(std::string state);
  /// Leaves the current state and enters it again.
  void ResetState() { ChangeState(_currentState); }

  /// Seconds in the current state.
  float duration = 0;
  bool paused = false;
  /// Logs each change.
  bool debug = false;

 private:
  void OnUpdate() override;
  void Tell(std::string_view moment);

  std::vector<std::string> stateList;
  std::string _currentState;
  std::string _preState;
};
