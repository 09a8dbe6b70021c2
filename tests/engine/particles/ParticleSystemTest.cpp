/*
 * Runs particle systems for a set time and checks how many particles live, how they are drawn, and
 * when a system reports that it has stopped. BuildSystem places a system on a stage at 500,500
 * with scale 10, and Drawn gives the quads relative to that point, so one unit of the system
 * measures ten in the results.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Particles : public EngineTest {
 protected:
  ParticleSystem& BuildSystem(const std::string& fields, const std::string& children = "") {
    SceneObject& stage = Build(R"(<object name="stage" position="500,500" scale="10"/>)");
    return *Build("<object><ParticleSystem " + fields + "/>" + children + "</object>", &stage).Get<ParticleSystem>();
  }

  /// The bounds of each particle as it is drawn, from the stage's origin.
  std::vector<Rect> Drawn(ParticleSystem& system) {
    list.Reset({1000, 1000});
    system.Draw(list);
    std::vector<Rect> quads;
    for (std::size_t i = 0; i < list.vertices().size(); i += 4) {
      // Vertices 0 and 2 of a quad are opposite corners; a turned particle can yield a negative
      // width, hence the absolute values in the tests.
      quads.push_back({list.vertices()[i].position - 500.0f, list.vertices()[i + 2].position - 500.0f});
    }
    return quads;
  }

  DrawList list;
};

TEST_F(Particles, BurstsAndRatesEmitWhatTheySay) {
  const std::tuple<std::string, float, int> cases[] = {
      {R"(bursts="0:5 0.5:3")", 0.4f, 5},
      {R"(bursts="0:5 0.5:3")", 3, 8},
      {R"(bursts="4" startDelay="0.5")", 0.4f, 0},
      {R"(bursts="4" looping="true" duration="0.5")", 1.2f, 12},
      {R"(rate="10.5" duration="2")", 3, 21},
      {R"(rate="100" maxParticles="7")", 1, 7},
      {R"(rate="100" bursts="4" emissionEnabled="false")", 1, 0},
  };
  for (const auto& [fields, seconds, count] : cases) {
    // A lifetime of 9 outlasts the longest wait of 3 seconds, so the count equals what was
    // emitted: the looping burst fires at 0, 0.5 and 1.0 within 1.2 seconds, which makes 3 x 4 =
    // 12.
    const ParticleSystem& system = BuildSystem(fields + R"( startLifetime="9")");
    Wait(seconds);
    EXPECT_NEAR(system.particleCount(), count, count > 20 ? 1 : 0) << fields;
  }
}

TEST_F(Particles, APrewarmedLoopStartsFull) {
  const ParticleSystem& system = BuildSystem(R"(rate="10" startLifetime="3" looping="true" prewarm="true")");
  Step();
  EXPECT_NEAR(system.particleCount(), 30, 1);
}

TEST_F(Particles, ChildrenPlayWithTheParentWhichStopsLast) {
  ParticleSystem& system = BuildSystem(R"(playOnEnable="false" bursts="1" duration="0.1" startLifetime="0.2")", R"(
      <object><ParticleSystem playOnEnable="false" bursts="2" duration="0.1" startLifetime="0.5..0.8"/></object>
      <object><ParticleSystem playOnEnable="false" duration="0.1" startLifetime="5 9"/></object>
      <object><ParticleSystem playOnEnable="false" duration="0.1" startLifetime="7" emissionEnabled="false"/></object>)");
  // The 0.8 is the upper end of the first child's range; the longer lifetimes belong to systems
  // that emit nothing and do not count.
  EXPECT_FLOAT_EQ(ParticleSystem::LongestLifetime(system.object()), 0.8f);
  int stops = 0;
  system.onStopped.Add({kNoOwner, [&] { ++stops; }});
  system.Play();
  Step();
  // A second Play on a playing system must not fire the bursts again, or the child would hold 4
  // particles.
  system.Play();
  Wait(0.4f);
  EXPECT_EQ(system.object().Child(0)->Get<ParticleSystem>()->particleCount(), 2);
  EXPECT_EQ(stops, 0);
  Wait(1);
  EXPECT_EQ(stops, 1);
}

TEST_F(Particles, AnEffectMayDestroyItselfWhenItStops) {
  const Ref<ParticleSystem> system = BuildSystem(R"(rate="20" looping="true" startLifetime="0.2")");
  system->onStopped.Add({system, [system] { system->object().DestroyNow(); }});
  Wait(2);
  system->Stop();
  Wait(0.3f);
  EXPECT_FALSE(system);
}

TEST_F(Particles, FlyFallGrowAndFadeInTheUnitsOfTheirObject) {
  ParticleSystem& system = BuildSystem(R"(bursts="1" startLifetime="2" startSpeed="4" direction="0" spread="0"
      gravity="6" startSize="2" sizeOverLifetime="1 3" startColor="#ff0000" colorOverLifetime="#ffffff #ffffff00")");
  system.transform().setLocalEulerAngles({0, 0, 180});
  // The 61 frames bring the particle to an age of one second, half its life. It has flown 4 units,
  // turned to -x, and fallen 6 / 2 = 3, straight down despite the rotation; its size is 2 x 2 = 4
  // units. The stage makes that -40, -30 and 40.
  Step(61);
  const Rect quad = Drawn(system).at(0);
  EXPECT_NEAR(quad.center().x, -40, 0.1f);
  EXPECT_NEAR(quad.center().y, -30, 1);
  EXPECT_NEAR(std::abs(quad.width()), 40, 0.1f);
  EXPECT_NEAR(list.vertices()[0].color.a, 128, 1);
  EXPECT_EQ(list.vertices()[0].color.g, 0);

  system.scalingMode = ParticleScaling::Local;
  EXPECT_NEAR(std::abs(Drawn(system).at(0).width()), 4, 0.1f);
}

TEST_F(Particles, ATrailIsEvenAndDoesNotReachBackToItsPool) {
  ParticleSystem& system = BuildSystem(R"(rateOverDistance="2" space="World" looping="true")");
  Step();
  system.transform().setLocalPosition({-9, 0, 0});
  Step();
  system.object().SetActive(false);
  system.object().SetActive(true);
  system.transform().setLocalPosition({10, 0, 0});
  Step();
  system.transform().setLocalPosition({12.1f, 0, 0});
  Step();
  const auto quads = Drawn(system);
  ASSERT_EQ(quads.size(), 4u);
  // Two particles a unit stand 0.5 apart, at 10.5, 11, 11.5 and 12, drawn at 105 to 120; the jump
  // from -9 to 10 after the pooling adds none.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(quads[i].center().x, 105 + 5 * i, 0.1f);
}

TEST_F(Particles, LeaveTheChanceOfTheRulesAlone) {
  // A copy of the shared source: both yield the same next bits if the particles drew nothing from
  // it.
  RandomSource untouched = Random();
  BuildSystem(R"(rate="50" shape="Circle" startSpeed="1..2" startColor="#ff0000..#00ff00")");
  Wait(0.5f);
  EXPECT_EQ(Random().Bits(), untouched.Bits());
}

}  // namespace
