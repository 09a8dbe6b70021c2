/*
 * Plays animator states written as XML and checks the poses, times and calls that come of them.
 * BuildAnimator makes one actor with an Animator, a StateDiary that notes what happens, and a
 * child "arm" for the tracks to move. The tests then let time pass with Wait or Step and compare.
 */
#include "engine/animation/Animator.h"

#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Serves both as a target and as a witness: tracks write to glow and look, events call Write and
// Vanish, and entering or leaving its state adds a line.
class StateDiary final : public StateBehaviour {
 public:
  static void Describe(Fields<StateDiary>& fields) {
    // The XML reaches members by the names given here, such as "StateDiary.look" in a track. The
    // state attribute is not among them and comes with Inherit.
    fields.Inherit<StateBehaviour>().Add("glow", &StateDiary::glow).Add("look", &StateDiary::look);
    fields.Method("Write", &StateDiary::Write).Method("Vanish", &StateDiary::Vanish);
  }

  void Write(const std::string& line) { lines.push_back(line); }
  // Destroys the actor at once, and with it the Animator whose event is making this call.
  void Vanish() { object().DestroyNow(); }
  void OnStateEnter(Animator&) override { Write("enter"); }
  void OnStateExit(Animator&) override { Write("exit"); }

  Color glow{1, 0, 0, 1};
  int look = 0;
  std::vector<std::string> lines;
};

class Animation : public EngineTest {
 protected:
  void Register(TypeRegistry& types) override { types.Add<StateDiary>(); }

  Animator& BuildAnimator(const std::string& states) {
    // The diary is tied to the state "jump", so a test whose states lack that name gets no "enter"
    // or "exit" lines.
    SceneObject& object = Build(R"(<object name="actor"><StateDiary state="jump"/><Animator><states>)" + states +
                                R"(</states></Animator><object name="arm" position="7,0"/></object>)");
    diary = object.Get<StateDiary>();
    return *object.Get<Animator>();
  }

  // A Ref turns false once its component is destroyed, which a plain pointer could not tell after
  // Vanish.
  Ref<StateDiary> diary;
};

TEST_F(Animation, TracksGlideOrSwitchAndHoldTheirLastPose) {
  const Animator& animator = BuildAnimator(R"(<state name="wave"><tracks>
      <track target="arm" property="position.y" keys="0:10 2:30"/>
      <track target="arm" property="rotation" keys="0:0 2:400"/>
      <track target="arm" property="active" keys="0:true 1.5:false"/>
      <track property="scale" keys="0:0 2:1:OutQuad"/>
      <track property="StateDiary.glow.a" keys="0:1 2:0"/>
      <track property="StateDiary.look" keys="0:3 0.5:4 2:5"/>
    </tracks></state>)");
  SceneObject& arm = Find("actor/arm");
  // The first keys apply before any time has passed. The track drives y alone, so x keeps the 7
  // from the XML.
  EXPECT_EQ(arm.transform().anchoredPosition(), Vec2(7, 10));
  Wait(1);
  // Halfway through two seconds, y is 10 + 20 / 2 = 20. The angle is 200, since 0 to 400 is run
  // through in full and not by the shorter way. OutQuad gives 1 - 0.5 * 0.5 = 0.75. The whole
  // number look does not glide but keeps the 4 it took at 0.5.
  EXPECT_NEAR(arm.transform().anchoredPosition().y, 20, 1e-3f);
  EXPECT_NEAR(arm.transform().localEulerAngles().z, 200, 0.1f);
  EXPECT_NEAR(animator.transform().localScale().y, 0.75f, 1e-3f);
  EXPECT_NEAR(diary->glow.a, 0.5f, 1e-3f);
  EXPECT_EQ(diary->look, 4);
  // Three seconds have now passed and the last keys were at two. The values stay as they were
  // there, while the normalized time runs on to 3 / 2 = 1.5.
  Wait(2);
  EXPECT_EQ(diary->glow, (Color{1, 0, 0, 0}));
  EXPECT_EQ(diary->look, 5);
  EXPECT_FALSE(arm.activeSelf());
  EXPECT_NEAR(animator.normalizedTime(), 1.5f, 1e-3f);
}

TEST_F(Animation, AReplayedStateStartsFromWhatItFinds) {
  Animator& animator = BuildAnimator(R"(<state name="spin"><tracks>
      <track target="arm" property="rotation.z" keys="0:10 1:90"/>
      <track property="StateDiary.look" keys="0:3 1:4"/>
    </tracks></state>)");
  Transform& arm = Find("actor/arm").transform();
  diary->look = 0;
  // The track drives z alone, so the x of 30 found at the replay must survive beside the z of 10.
  arm.setLocalEulerAngles({30, 0, 0});
  // "spin" is already the current state. Playing it again must apply the first keys at once,
  // without a frame in between.
  animator.Play("spin");
  EXPECT_EQ(diary->look, 3);
  EXPECT_LT(glm::distance(arm.localEulerAngles(), Vec3(30, 0, 10)), 0.01f);
}

TEST_F(Animation, SpeedScalesTheTimeAndZeroHoldsIt) {
  Animator& animator = BuildAnimator(R"(<state name="fill" length="1"/>)");
  animator.setSpeed(0.3f);
  // One second at speed 0.3 fills 0.3 of a state of length 1. The second wait, at speed 0, must
  // add nothing.
  Wait(1);
  animator.setSpeed(0);
  Wait(1);
  EXPECT_NEAR(animator.normalizedTime(), 0.3f, 1e-3f);
  // Play goes back to the start even while the speed is 0.
  animator.Play("fill");
  EXPECT_EQ(animator.normalizedTime(), 0);
}

TEST_F(Animation, EventsComeOnceALap) {
  BuildAnimator(R"x(<state name="idle" loop="true"><events>
      <event time="0" call=".:StateDiary.Write(a)"/><event time="0.5" call=".:StateDiary.Write(b)"/>
    </events></state>)x");
  Wait(1.2f);
  // With no length given, a lap ends at the last event, after 0.5 seconds. In 1.2 seconds "a"
  // falls at 0, 0.5 and 1, and "b" at 0.5 and 1.
  EXPECT_THAT(diary->lines, ElementsAre("a", "b", "a", "b", "a"));
}

TEST_F(Animation, TransitionsWaitForTriggersParametersAndTheEnd) {
  Animator& animator = BuildAnimator(R"(
      <state name="idle"><transitions><transition to="jump" trigger="go" parameter="power" above="1"/></transitions></state>
      <state name="jump" length="0.5"><transitions><transition to="idle" afterEnd="true"/></transitions></state>)");
  // The trigger alone is not enough, as power is not yet above 1. It stays set until the parameter
  // allows the transition.
  animator.SetTrigger("go");
  Step();
  EXPECT_EQ(animator.currentState()->name, "idle");
  animator.SetFloat("power", 2);
  Wait(0.4f);
  EXPECT_EQ(animator.currentState()->name, "jump");
  // "jump" ends after 0.5 seconds and leads back to "idle". Power is still 2, but the trigger is
  // used up, so there is no second "enter".
  Wait(2);
  EXPECT_THAT(diary->lines, ElementsAre("enter", "exit"));
}

TEST_F(Animation, AStatePlayedWhileHiddenStartsWhenShownAlsoInACopy) {
  Animator& original = BuildAnimator(R"(<state name="idle"/>
      <state name="jump"><tracks><track target="arm" property="position" keys="1,2"/></tracks></state>)");
  original.object().SetActive(false);
  SceneObject& copy = original.object().Clone();
  // The copy is hidden like its original, so the state has to be remembered until SetActive. The
  // arm that moves must be the copy's own.
  copy.Get<Animator>()->Play("jump");
  copy.SetActive(true);
  EXPECT_EQ(copy.Find("arm")->transform().anchoredPosition(), Vec2(1, 2));
}

TEST_F(Animation, AnEventMayDestroyTheAnimator) {
  BuildAnimator(R"(<state name="jump" loop="true"><events><event time="0.1" call=".:StateDiary.Vanish"/></events>
      <transitions><transition to="jump" afterEnd="true"/></transitions></state>)");
  // The event at 0.1 destroys the Animator in the middle of its update, with a loop and a
  // transition still ahead. It must not touch itself after the call.
  Wait(0.5f);
  EXPECT_FALSE(diary);
}

TEST_F(Animation, MistakesAreNamed) {
  Animator& animator =
      BuildAnimator(R"(<state name="a"><tracks><track property="StateDiary.shine" keys="1"/></tracks></state>)");
  animator.Play("b");
  // Mistakes in a state or in Play are reported as faults and do not throw, whereas Curve::Parse
  // below throws.
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("StateDiary.shine"), HasSubstr("no state \"b\"")));
  // In turn: times that run backwards, an unknown easing, a time that is no number and a value
  // that is none.
  for (const char* keys : {"1:0 0:1", "0:1:Wobbly", "x:1", "0:one"}) EXPECT_THROW(Curve::Parse(keys), Error) << keys;
}

}  // namespace
