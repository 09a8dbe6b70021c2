/*
 * Checks the object tree: the order of hooks, references and their copies, messages, failing
 * hooks, placement and the change of scenes. Most trees are built from XML text, and probes write
 * their hooks into a diary that is compared line by line. Since taking the diary empties it, the
 * order of steps and checks within a test matters.
 */
#include "Probe.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using SceneTree = ProbeTest;

TEST_F(SceneTree, HooksRunInStartOrderAndOnlyForActiveObjects) {
  SceneObject& root = Build(R"(<object name="a"><Probe/>
      <object name="hidden" active="false"><Probe/></object>
      <object name="off"><Probe enabled="false"/></object>
      <object name="host"><EarlyProbe/></object></object>)");
  // The host comes first by its start order, though it is last in the text. A disabled behaviour
  // is created but not enabled, and one on an inactive object gets no hook at all.
  EXPECT_THAT(TakeDiary(), ElementsAre("host create", "host enable", "a create", "a enable", "off create"));
  Step(2);
  runtime->setPaused(true);
  // Two frames bring one start each. The pause follows the order of the tree, not the start order.
  EXPECT_THAT(TakeDiary(), ElementsAre("host start", "a start", "a pause", "host pause"));

  const Ref<SceneObject> doomed = root;
  root.Destroy();
  // Destroy waits for the frame to run, so the reference holds until then.
  EXPECT_TRUE(doomed);
  Step();
  EXPECT_FALSE(doomed);
  EXPECT_THAT(TakeDiary(), ElementsAre("a disable", "a destroy", "off destroy", "host disable", "host destroy"));
}

TEST_F(SceneTree, APerFrameHookRunsOnceAFrameHoweverOftenItsObjectIsToggled) {
  struct Counter final : Behaviour {
    void OnUpdate() override { ++frames; }
    void OnPhysicsStep() override { ++steps; }
    int frames = 0;
    int steps = 0;
  };
  Counter& counter = SceneObject::Create("counter").Add<Counter>();
  Step(30);
  // Four switches end with the object active, so it must be on the list of updates once: 30 + 30
  // frames, and none after it is disabled. The 60 frames last one second, which makes 50 physics
  // steps.
  for (const bool active : {false, true, false, true}) counter.object().SetActive(active);
  Step(30);
  counter.setEnabled(false);
  Step(30);
  EXPECT_EQ(counter.frames, 60);
  EXPECT_EQ(counter.steps, 50);
}

TEST_F(SceneTree, ARefDoesNotFindTheNextTenantOfItsSlot) {
  const Ref<SceneObject> first = SceneObject::Create("first");
  first->DestroyNow();
  const Ref<SceneObject> second = SceneObject::Create("second");
  // Both handles name the same slot, so the slot alone cannot tell whether a reference is still
  // good.
  EXPECT_EQ(first.handle().slot, second.handle().slot);
  EXPECT_FALSE(first);
  EXPECT_THROW(first->name(), Error);
}

TEST_F(SceneTree, ACopyPointsIntoItselfAndStillAtOutsiders) {
  Build(R"x(<object name="stage"><object name="outside"/>
      <object name="a"><Probe number="7" peer="b" others="b; ../outside" onFire="b:Probe.Set">
          <steps><item kind="Jump" target="b"/></steps></Probe>
        <object name="b"><Probe/></object></object></object>)x");
  // Paths in the text are relative to the object that holds them. What lies inside "a" must be
  // matched to its twin in the copy, and "outside" must stay the original.
  SceneObject& copy = Find("a").Clone();
  Probe& probe = *copy.Get<Probe>();
  probe.onFire.Invoke(3);

  EXPECT_EQ(copy.name(), "a(Clone)");
  EXPECT_EQ(probe.number, 7);
  EXPECT_THAT(probe.others, ElementsAre(copy.Find("b"), &Find("outside")));
  EXPECT_EQ(probe.steps.at(0).kind, ProbeStep::Kind::Jump);
  EXPECT_EQ(probe.steps.at(0).target, copy.Find("b"));
  // The event set 3 on the copy's own "b", which peer points to as well, while the original stays
  // at 0.
  EXPECT_EQ(probe.peer->number, 3);
  EXPECT_EQ(ProbeOn("a/b").number, 0);
}

TEST_F(SceneTree, AMessageMayDestroyItsOwnReceiver) {
  SceneObject& root = Build(R"(<object name="a"><object name="b"><Probe/><Probe/></object></object>)");
  const Ref<SceneObject> child = root.Find("b");
  EXPECT_FALSE(child->SendMessage("Unheard"));
  // The first probe on "b" destroys "a" and thereby "b" and the second probe, while the message is
  // still on its way to that one and up to "a".
  EXPECT_TRUE(child->SendMessageUpwards("Remove", &root));
  EXPECT_FALSE(child);
  Step();
}

TEST_F(SceneTree, AFailingHookIsAFaultThatNamesItsObjectAndSparesTheOthers) {
  struct Careless final : Behaviour {
    void OnStart() override {
      // Using an empty reference throws, which makes the hook fail.
      Ref<SceneObject> { } -> SetActive(true); }
  };
  SceneObject::Create("culprit").Add<Careless>();
  NewProbe();
  Step();
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Careless on culprit")));
  EXPECT_THAT(TakeDiary(), testing::Contains("probe start"));
}

TEST_F(SceneTree, AnchorsFollowTheParentAndANewParentKeepsTheWorldPlacement) {
  Build(R"(<object name="root"><object name="panel" size="400,200" position="10,0">
        <object name="bar" anchor="0,1,1,1" pivot="0.5,1" size="-40,30" position="0,-5"/></object>
      <object name="turned" position="3,4" rotation="90" scale="2"/><object name="flat" scale="0"/></object>)");
  Transform& bar = Find("bar").transform();
  // The panel spans x -190 to 210 and has its top at 100. The bar is anchored to both upper
  // corners, so its width is 400 - 40 = 360 around x = 10, and its top is 100 - 5 = 95.
  EXPECT_EQ(bar.worldRect(), (Rect{{-170, 65}, {190, 95}}));
  Find("panel").transform().setSize({100, 100});
  EXPECT_EQ(bar.worldRect(), (Rect{{-20, 15}, {40, 45}}));

  Find("bar").SetParent(&Find("turned"));
  EXPECT_LT(glm::distance(bar.position(), Vec3{10, 45, 0}), 1e-3f);
  // The parent is turned by 90 degrees, so the bar needs -90, read as 270, to stay upright.
  EXPECT_NEAR(bar.localEulerAngles().z, 270, 1e-2f);
  EXPECT_EQ(bar.worldScale(), Vec3{1});
  Find("bar").SetParent(&Find("flat"));
  // A scale of 0 cannot be undone, so the world position is lost and falls onto the parent's.
  EXPECT_EQ(bar.position(), Vec3{0});
  // By now the bar is below "root" through "flat", so this would close a circle.
  EXPECT_THROW(Find("root").SetParent(&Find("bar")), Error);
}

TEST_F(SceneTree, AHeldSceneWaitsAndThenReplacesAllButWhatIsKept) {
  WriteResource("scenes/A.xml", R"(<scene><object name="old"><Probe/></object><object name="kept"/></scene>)");
  WriteResource("scenes/B.xml",
                R"(<scene><object name="new"><Probe others="#far"/></object><object name="far"/></scene>)");
  Scenes& scenes = Single<Scenes>();
  // These two run around the first scene alone: the diary shows neither when B arrives.
  scenes.beforeFirstScene.Add([] { Single<Diary>().entries.push_back("before"); });
  scenes.afterFirstScene.Add([] { Single<Diary>().entries.push_back("after"); });
  scenes.Launch("A");
  EXPECT_THAT(TakeDiary(), ElementsAre("before", "old create", "old enable", "after"));

  Find("kept").KeepAcrossScenes();
  scenes.LoadHeld("B");
  Step(5);
  // While B is held, the old scene plays on and nothing of B is created.
  EXPECT_EQ(scenes.progress(), Scenes::kHeldProgress);
  EXPECT_THAT(TakeDiary(), ElementsAre("old start"));

  scenes.AllowActivation();
  Step();
  // The old objects are gone before the first new one is created.
  EXPECT_THAT(TakeDiary(), ElementsAre("old disable", "old destroy", "new create", "new enable"));
  EXPECT_EQ(scenes.currentName(), "B");
  EXPECT_TRUE(Single<World>().Find("kept"));

  scenes.Load("Missing");
  Step(2);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Missing")));
  EXPECT_EQ(scenes.currentName(), "B");
}

}  // namespace
}  // namespace engine
