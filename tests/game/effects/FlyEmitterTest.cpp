/*
 * Drives an emitter that throws copies of a template child at a target, and checks where they go,
 * how many land and when it finishes. Make() builds a scene whose first child is the template,
 * then hooks the two callbacks so that landings go to one list and the number landed at each
 * finish to another. A test then emits, lets time pass and compares both lists with the emitter's
 * children.
 */
#include "game/effects/FlyEmitter.h"

#include <fmt/format.h>

#include <cmath>

#include "game/effects/FlyItem.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::FloatNear;
using testing::Pointwise;

namespace {

// Stands in for an emitter on a canvas drawn at twice its size, so an item's scale of 2 shows that
// the canvas factor was applied.
class DoubleSizeEmitter final : public FlyEmitter {
  float CanvasScale() const override { return 2; }
};

constexpr Vec3 kTarget{500, 900, 0};

class Emitter : public EngineTest {
 protected:
  void Register(TypeRegistry& types) override {
    types.Add<DoubleSizeEmitter>();
    types.Add<FlyItem>();
    types.Add<UIFlyItem>();
  }

  FlyEmitter& Make(std::string_view attributes) {
    const auto xml =
        fmt::format(R"(<object name="e"><DoubleSizeEmitter {}/><object name="item"/></object>)", attributes);
    FlyEmitter& emitter = *Build(xml).Get<FlyEmitter>();
    emitter.onActEnd = {kNoOwner, [this](SceneObject& item) { landings.push_back(item.transform().position()); }};
    // Storing the number landed so far, not a mere flag, lets a test see both how often the
    // emitter finished and whether items were still under way.
    emitter.onFinished = {kNoOwner, [this] { landingsAtFinish.push_back(landings.size()); }};
    return emitter;
  }

  std::vector<Vec3> landings;
  std::vector<std::size_t> landingsAtFinish;
};

TEST_F(Emitter, ItemsSpringOutAtEvenAngles) {
  // Four items share a full turn for Explode, 360 / 4 = 90 degrees apart, but a quarter turn for
  // Drop, 90 / 4 = 22.5.
  const std::pair<const char*, std::vector<float>> cases[] = {{"Explode", {0, 90, 180, 270}},
                                                              {"Drop", {0, 22.5f, 45, 67.5f}}};
  for (const auto& [spawnType, expected] : cases) {
    FlyEmitter& emitter = Make(fmt::format(R"(spawnType="{}" emitTime="0" moveDelayTime="2")", spawnType));
    emitter.Emit(Vec3{0}, kTarget, 4, 1);
    // The move delay of 2 s keeps the items at their sprung-out places at this moment.
    Wait(0.6f);
    std::vector<float> angles;
    // The first child is the template, which takes no part in the burst.
    for (const SceneObject* item : emitter.object().children() | std::views::drop(1)) {
      const Vec3 place = item->transform().position();
      EXPECT_NEAR(glm::length(place), 90, 10.1f);
      // atan2 gives -180 to 180, so -90 becomes 270. The extra 0.01 keeps a first angle a hair
      // below 0 from wrapping to almost 360.
      angles.push_back(std::fmod(glm::degrees(std::atan2(place.y, place.x)) + 360.01f, 360.0f));
    }
    EXPECT_THAT(angles, Pointwise(FloatNear(0.1f), expected)) << spawnType;
  }
}

TEST_F(Emitter, OverlappingBurstsAllLandOnSpareCopiesBeforeItFinishes) {
  FlyEmitter& emitter = Make(R"(isPool="true" emitCount="3" spawnType="Explode")");
  emitter.Emit(kTarget, 0, 0);
  Wait(1);
  EXPECT_EQ(emitter.object().children().back()->transform().localScale(), Vec3{2});
  // The first burst passes a count of 0 and so takes the three from emitCount; this one adds two
  // while the first is under way. One finish with 3 + 2 = 5 landed is expected.
  emitter.Emit(kTarget, 2, 0);
  Wait(2.2f);
  EXPECT_THAT(landings, testing::Each(kTarget));
  EXPECT_THAT(landingsAtFinish, testing::ElementsAre(5));
  EXPECT_EQ(emitter.object().childCount(), 1 + emitter.initCacheSize);
}

TEST_F(Emitter, ABurstFromAGivenStartKeepsItsCountAndTimeForTheNextEvenWhenTheyAreNothing) {
  const struct {
    int count;
    float seconds;
    std::size_t landed;
  } cases[] = {{0, 0, 0}, {2, 0.25f, 4}};
  // The second burst names no count and repeats the first one's: 2 + 2 = 4 landings, or 0 + 0 = 0
  // instead of the attribute's 3.
  for (const auto& [count, seconds, landed] : cases) {
    landings.clear();
    FlyEmitter& emitter = Make(R"(isPool="true" emitCount="3" duration="0.5")");
    emitter.Emit(Vec3{0}, kTarget, count, seconds);
    EXPECT_EQ(emitter.emitCount, count);
    EXPECT_EQ(emitter.duration, seconds);
    emitter.Emit(kTarget, 0, 0);
    Wait(1.6f);
    EXPECT_EQ(landings.size(), landed) << count;
  }
}

TEST_F(Emitter, InTheWorldATemplateThatWasGivenStaysInSight) {
  const struct {
    const char* type;
    const char* given;
    bool isShown;
  } cases[] = {{"FlyItem", R"(cloneObject="item")", true},
               {"FlyItem", "", false},
               {"UIFlyItem", R"(cloneObject="item")", false},
               {"UIFlyItem", "", false}};
  for (const auto& [type, given, isShown] : cases) {
    SceneObject& emitter =
        Build(fmt::format(R"(<object name="e"><{} {}/><object name="item"/></object>)", type, given));
    EXPECT_EQ(emitter.Child(0)->activeSelf(), isShown) << type << " " << given;
  }
}

TEST_F(Emitter, WithoutAPoolItGoesWithItsFirstItem) {
  // A Ref turns false once its object is destroyed, where a plain reference would dangle.
  const Ref<FlyEmitter> emitter = Make("");
  emitter->Emit(kTarget, 3, 1);
  Wait(2.5f);
  EXPECT_FALSE(emitter);
  EXPECT_EQ(landings.size(), 1u);
}

}  // namespace
