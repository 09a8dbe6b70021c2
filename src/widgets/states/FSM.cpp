/*
 * Drives state objects by calling their steps directly. A change runs OnExit on the old state,
 * swaps the pointers, zeroes the duration and runs OnEnter on the new one, while Tick adds time
 * and runs OnUpdate. All steps go through Run, which does nothing when _currentState is null.
 */
#include "widgets/states/FSM.h"

#include "engine/core/Runtime.h"

using namespace engine;

void FSM::AddState(StatePtr state) {
  if (!state) return;
  // Duplicates are found by pointer, so two different states may bear one name; a lookup by name
  // then gives the one added first.
  if (GetState(state)) return StateMessages::WarnAddedTwice(state->Name());
  // Copied here, before the next line moves the pointer into the list.
  if (fsmList.empty()) _currentState = state;
  fsmList.push_back(std::move(state));
}

void FSM::AddState(std::string name, Callback<> onEnter, Callback<> onUpdate, Callback<> onExit) {
  const auto state = std::make_shared<State>();
  state->name = std::move(name);
  state->onEnter = std::move(onEnter);
  state->onUpdate = std::move(onUpdate);
  state->onExit = std::move(onExit);
  AddState(state);
}

void FSM::AddStates(const std::vector<StatePtr>& states) {
  for (const StatePtr& state : states) AddState(state);
}

void FSM::RemoveAllState() {
  Run(&IState::OnExit);
  _currentState = nullptr;
  fsmList.clear();
}

FSM::StatePtr FSM::GetState(const StatePtr& state) const {
  return std::ranges::count(fsmList, state) > 0 ? state : nullptr;
}

FSM::StatePtr FSM::GetState(std::string_view stateName) const {
  const auto state = std::ranges::find(fsmList, stateName, &IState::Name);
  return state == fsmList.end() ? nullptr : *state;
}

void FSM::ChangeState(StatePtr state) {
  if (!state) return LogWarning("FSM:STATE IS NULL");
  const StatePtr next = GetState(state);
  if (!next) StateMessages::WarnNotListed(state->Name());
  Run(&IState::OnExit);
  // OnEnter may itself change the state and so overwrite _preState. The local copy keeps the right
  // name for the log.
  const StatePtr left = _preState = std::exchange(_currentState, next);
  duration = 0;
  Run(&IState::OnEnter);
  if (next && debug) StateMessages::LogChange(left ? left->Name() : "", next->Name());
}

void FSM::Tick(float timer) {
  // The marker -1 is replaced by the frame's time; another value, such as 0.5, counts as seconds.
  if (timer == kFrameTime) timer = Time().delta();
  if (timer == 0 || paused || !_currentState) return;
  duration += timer;
  Run(&IState::OnUpdate);
}

void FSM::SendMessage(std::string_view function) const {
  // The map's transparent std::less<> lets find take the string_view without building a string.
  if (const auto entry = callbackDic.find(function); entry != callbackDic.end()) entry->second();
}

void FSM::Run(void (IState::*step)()) {
  // The local pointer is what holds the state while its step runs, for instance when that step
  // calls RemoveAllState.
  if (const StatePtr state = _currentState) (*state.*step)();
}
