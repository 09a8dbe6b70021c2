/*
 * Runs a machine of state names by sending messages to its own object. ChangeState sends Exit
 * under the old name, swaps the names, zeroes the duration and sends Enter under the new one,
 * while OnUpdate adds up time and sends Update. An empty _currentState stands for no state, and no
 * message goes out for it.
 */
#include "widgets/states/BhvFSM.h"

#include "engine/core/Strings.h"

using namespace engine;

void BhvFSM::Describe(Fields<BhvFSM>& fields) {
  fields.Add("stateList", &BhvFSM::stateList)
      .Add("currentState", &BhvFSM::_currentState, "where it starts, without entering")
      .Add("paused", &BhvFSM::paused)
      .Add("debug", &BhvFSM::debug)
      .Method("ChangeState", &BhvFSM::ChangeState)
      .Method("ResetState", &BhvFSM::ResetState);
}

void BhvFSM::AddState(const std::string& state) {
  if (GetState(state)) return StateMessages::WarnAddedTwice(state);
  stateList.push_back(state);
  if (stateList.size() == 1) _currentState = state;
}

void BhvFSM::AddStates(const std::vector<std::string>& states) {
  for (const std::string& state : states) AddState(state);
}

void BhvFSM::RemoveAllState() {
  // Exit must go out before the clearing, because the message is built from the current name.
  Tell("Exit");
  _currentState.clear();
  stateList.clear();
}

std::optional<std::string> BhvFSM::GetState(const std::string& state) const {
  return std::ranges::count(stateList, state) > 0 ? std::optional(state) : std::nullopt;
}

// Taken by value because ResetState passes _currentState itself, which is overwritten below while
// the name is still needed.
void BhvFSM::ChangeState(std::string state) {
  const bool isListed = GetState(state).has_value();
  if (!isListed) StateMessages::WarnNotListed(state);
  Tell("Exit");
  // An unlisted name leaves _currentState empty, so the old state still gets its Exit but no Enter
  // follows.
  _preState = std::exchange(_currentState, isListed ? std::move(state) : "");
  duration = 0;
  Tell("Enter");
  if (isListed && debug) StateMessages::LogChange(_preState, _currentState);
}

void BhvFSM::OnUpdate() {
  // A frame of zero length sends no Update either.
  if (paused || Time().delta() == 0 || _currentState.empty()) return;
  duration += Time().delta();
  Tell("Update");
}

void BhvFSM::Tell(std::string_view moment) {
  if (!Trim(_currentState).empty()) object().SendMessage(StateMessages::MethodName(_currentState, moment));
}
