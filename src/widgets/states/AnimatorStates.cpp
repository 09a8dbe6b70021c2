/*
 * Reacts to an animator state being entered, updated or left. One behaviour resets triggers, one
 * turns these moments into messages for the parent object, and one writes a random float into the
 * animator. They store nothing between calls, so what they do follows from their fields and the
 * animator passed in.
 */
#include "widgets/states/AnimatorStates.h"

#include "engine/core/Runtime.h"
#include "widgets/states/StateMessages.h"

using namespace engine;

namespace {

// The share of a lap, one tenth, that counts as its start.
constexpr float kStartOfLap = 0.1f;

}  // namespace

void FSMClearSignals::Describe(Fields<FSMClearSignals>& fields) {
  fields.Inherit<StateBehaviour>()
      .Add("ClearEnter", &FSMClearSignals::ClearEnter)
      .Add("ClearExit", &FSMClearSignals::ClearExit);
}

void FSMClearSignals::OnStateEnter(Animator& animator) {
  for (const std::string& trigger : ClearEnter) animator.ResetTrigger(trigger);
}

void FSMClearSignals::OnStateExit(Animator& animator) {
  for (const std::string& trigger : ClearExit) animator.ResetTrigger(trigger);
}

void FSMMessagePass::Describe(Fields<FSMMessagePass>& fields) {
  fields.Inherit<StateBehaviour>()
      .Add("StateName", &FSMMessagePass::StateName)
      .Add("enter", &FSMMessagePass::enter)
      .Add("update", &FSMMessagePass::update)
      .Add("exit", &FSMMessagePass::exit);
}

void FSMMessagePass::Pass(bool isWanted, std::string_view moment) const {
  // Unwanted moments leave before the parent is looked up, so they cannot log a missing receiver.
  if (!isWanted || StateName.empty()) return;
  const std::string method = StateMessages::MethodName(StateName, moment);
  SceneObject* parent = object().parent();
  // A missing parent and a message that finds no receiver end in the same error, which names the
  // method, such as OnJumpEnter.
  if (!parent || !parent->SendMessage(method)) LogError(Label() + " has no receiver for " + method);
}

void FSMRandomValue::Describe(Fields<FSMRandomValue>& fields) {
  fields.Inherit<StateBehaviour>()
      .Add("floatKey", &FSMRandomValue::floatKey)
      .Add("minValue", &FSMRandomValue::minValue)
      .Add("maxValue", &FSMRandomValue::maxValue);
}

void FSMRandomValue::OnStateEnter(Animator& animator) {
  // A looping state is left to OnStateUpdate, which draws once the first lap is over.
  if (!animator.currentState()->loop) Draw(animator);
}

void FSMRandomValue::OnStateUpdate(Animator& animator) {
  const float laps = animator.normalizedTime();
  // The whole part counts laps and the fraction is the place within one: 2.05 draws, 2.5 does not,
  // and 0.05 does not either, being in the first lap. Each update inside the window draws again.
  if (animator.currentState()->loop && laps >= 1 && glm::fract(laps) <= kStartOfLap) Draw(animator);
}

void FSMRandomValue::Draw(Animator& animator) const {
  animator.SetFloat(floatKey, CosmeticRandom().Real(minValue, maxValue));
}
