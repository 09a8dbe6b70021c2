/*
 * Runs the state machines and the animator's state helpers and compares the calls they make, in
 * order, with a short string. Runner adds one letter per call: capitals for entering, small
 * letters for leaving, and a dot for an update. A missing, extra or misplaced call thus shows up
 * in its story. Warnings are checked through the log as well.
 */
#include "widgets/WidgetTest.h"
#include "widgets/states/AnimatorStates.h"
#include "widgets/states/BhvFSM.h"
#include "widgets/states/FSM.h"

using namespace engine;
using namespace testing;

namespace {

class Runner final : public Component {
 public:
  static void Describe(Fields<Runner>& fields) {
    // The methods are found by name, made up of "On", the state's name with a capital, and the
    // step. Idle has no update method, and a message without a receiver must do no harm.
    fields.Method("OnIdleEnter", &Runner::Note<'I'>)
        .Method("OnIdleExit", &Runner::Note<'i'>)
        .Method("OnRunFastEnter", &Runner::Note<'R'>)
        .Method("OnRunFastUpdate", &Runner::Note<'.'>)
        .Method("OnRunFastExit", &Runner::Note<'r'>);
  }

  // The mark is a template argument, so each letter gives a separate function without parameters
  // that can be registered or bound.
  template <char mark>
  void Note() {
    story += mark;
  }

  std::string story;
};

using States = WidgetTest;

TEST_F(States, ABehaviourTellsItsObjectOfEachStep) {
  auto& machine = Place<BhvFSM>(R"(<BhvFSM debug="true"/>)");
  const Runner& runner = machine.object().Add<Runner>();
  // The second "idle" is refused with a log line. The first state becomes current without an enter
  // message, which is why the story begins with a small i.
  machine.AddStates({"idle", "runFast", "idle"});
  Step();
  machine.ChangeState("runFast");
  Step(2);
  // A paused machine neither updates nor counts time, so the duration stays at two frames.
  machine.paused = true;
  Step();
  EXPECT_FLOAT_EQ(machine.duration, 2 * kFrame);
  EXPECT_EQ(machine.preState(), "idle");
  // An unknown name still leaves the current state, giving the last r, and no state is current
  // afterwards.
  machine.ChangeState("fly");
  EXPECT_EQ(machine.currentState(), "");
  EXPECT_EQ(runner.story, "iR..r");
  EXPECT_THAT(TakeLog(), ElementsAre(EndsWith("FSM:Had added idle"), EndsWith("idle > runFast"),
                                     EndsWith("FSM:STATE fly NOT IN LIST")));
}

TEST_F(States, APlainMachineSurvivesUnknownStatesAndItsOwnEmptying) {
  Runner& runner = canvas().Add<Runner>();
  FSM machine;
  machine.AddState("idle", {&runner, &Runner::Note<'I'>}, {}, {&runner, &Runner::Note<'i'>});
  machine.AddState("run", {}, {&runner, &Runner::Note<'.'>}, {&runner, &Runner::Note<'r'>});
  machine.AddState("quit", {}, {kNoOwner, [&] { machine.RemoveAllState(); }});
  // "idle" became current when it was added, so the reset leaves it and enters it again: "iI".
  machine.ResetState();
  machine.ChangeState("run");
  // Unlike the component above, the plain machine stays in "run" when a name is unknown. Of the
  // two ticks after it, the one of 0 runs no update, so there is a single dot.
  machine.ChangeState("fly");
  for (const float timer : {0.0f, 2.0f}) machine.Tick(timer);
  EXPECT_EQ(machine.duration, 2);
  // A state that was not added to the machine does end the current one, and leaves none in its
  // place.
  machine.ChangeState(std::make_shared<FSM::State>());
  EXPECT_EQ(machine.currentState(), nullptr);
  EXPECT_EQ(runner.story, "iIi.r");
  EXPECT_THAT(TakeLog(), ElementsAre(EndsWith("FSM:STATE IS NULL"), EndsWith("NOT IN LIST")));

  machine.ChangeState("quit");
  // The update empties the machine that is running it, so the state in use must outlive its own
  // removal.
  machine.Tick(1);
  EXPECT_EQ(machine.GetState("idle"), nullptr);
}

TEST_F(States, AnAnimatorsStatesClearTriggersDrawNumbersAndReachTheParent) {
  const Runner& runner = canvas().Add<Runner>();
  auto& animator = Place<Animator>(R"(
      <Animator playOnEnable="false"><states>
        <state name="rest" length="1"><transitions><transition to="run" trigger="go"/></transitions></state>
        <state name="run" length="1" loop="true"/>
      </states></Animator>
      <FSMClearSignals state="rest" ClearEnter="go"/><FSMMessagePass state="run" StateName="runFast" exit="true"/>
      <FSMRandomValue floatKey="mood" minValue="5" maxValue="6"/><DelayActAnimator amnName="rest" isRandom="true" delayTime="0.5"/>)");
  // The trigger is set before any state plays. Entering "rest" clears it, otherwise the animator
  // would go on to "run" unasked.
  animator.SetTrigger("go");
  Wait(0.5f);
  EXPECT_EQ(animator.currentState(), nullptr);
  Wait(0.6f);
  EXPECT_EQ(animator.currentState()->name, "rest");
  const float mood = animator.GetFloat("mood");
  EXPECT_THAT(mood, AllOf(Ge(5), Le(6)));

  animator.SetTrigger("go");
  Wait(0.9f);
  EXPECT_EQ(animator.GetFloat("mood"), mood);
  Wait(0.3f);
  EXPECT_NE(animator.GetFloat("mood"), mood);
  animator.Play("rest");
  // The messages carry the name "runFast" instead of the animator's own "run", and reach the
  // Runner on the canvas above. Playing "rest" leaves the state and gives the r.
  EXPECT_EQ(runner.story, "Rr");
}

}  // namespace
