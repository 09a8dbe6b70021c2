#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "widgets/states/StateMessages.h"

/// A state machine that is a plain member of its owner, who ticks it.
class FSM {
 public:
  class IState {
   public:
    virtual ~IState() = default;
    virtual const std::string& Name() const = 0;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
  };

  /// A state made of callbacks, each of which may be empty.
  class State final : public IState {
   public:
    const std::string& Name() const override { return name; }
    void OnEnter() override { onEnter(); }
    void OnUpdate() override { onUpdate(); }
    void OnExit() override { onExit(); }

    std::string name;
    engine::Callback<> onEnter;
    engine::Callback<> onUpdate;
    engine::Callback<> onExit;
  };

  /// Shared, so that a state outlasts its own removal from within one of its steps.
  using StatePtr = std::shared_ptr<IState>;

  /// For Tick: as long as the frame.
  static constexpr float kFrameTime = -1;

  explicit FSM(bool debug = false) : debug(debug) {}

  static std::string GetStringUpper(std::string_view s) { return StateMessages::GetStringUpper(s); }

  /// The first state becomes the current one, without being entered.
  void AddState(StatePtr state);
  void AddState(std::string name, engine::Callback<> onEnter, engine::Callback<> onUpdate = {},
                engine::Callback<> onExit = {});
  void AddStates(const std::vector<StatePtr>& states);
  void RemoveAllState();
  /// Null when it is not listed.
  StatePtr GetState(const StatePtr& state) const;
  StatePtr GetState(std::string_view stateName) const;

  const StatePtr& currentState() const { return _currentState; }
  const StatePtr& preState() const { return _preState; }
  bool CompareState(const StatePtr& state) const { return _currentState == state; }
  bool CompareState(std::string_view name) const { return _currentState && _currentState->Name() == name; }

  /// A state that is not listed leaves the machine in none. Null, or an unknown name, changes nothing.
  void ChangeState(StatePtr state);
  void ChangeState(std::string_view name) { ChangeState(GetState(name)); }
  /// Leaves the current state and enters it again.
  void ResetState() { ChangeState(_currentState); }

  /// Lets so many seconds pass in the current state, and updates it.
  void Tick(float timer = kFrameTime);
  /// Runs that entry of `callbackDic`, if there is one.
  void SendMessage(std::string_view function) const;

  /// Seconds in the current state.
  float duration = 0;
  bool paused = false;
  /// Logs each change.
  bool debug;
  std::map<std::string, engine::Callback<>, std::less<>> callbackDic;

 private:
  void Run(void (IState::*step)());

  std::vector<StatePtr> fsmList;
  StatePtr _currentState;
  StatePtr _preState;
};
