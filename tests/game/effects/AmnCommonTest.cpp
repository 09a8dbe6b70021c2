/*
 * Runs the entrance animations on a small card and checks where it starts, when it shows and where
 * it ends. Moves and scales by record need the card's resting place to be recorded beforehand,
 * while fades and the stamp do without. The routines run on a separate host, so hiding or
 * destroying the card does not stop them.
 */
#include "game/effects/AmnCommon.h"

#include "engine/ui/Image.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Entrances : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = SceneObject::Create("host").Add<Behaviour>();
    card = Build(R"(<object name="card" position="10,20" scale="2"><Image color="#ff0000"/></object>)");
  }

  static AmnCommon& Amn() { return AmnCommon::Instance(); }

  Ref<Behaviour> host;
  Ref<SceneObject> card;
};

TEST_F(Entrances, AnObjectWaitsHiddenAndEndsOnItsFirstRecord) {
  Amn().RecordInitTransformInformation(*card);
  card->transform().setLocalPosition({77, 0, 0});
  // The second record must change nothing: the card ends at (10, 20) and not at the (77, 0) where
  // it stands now.
  Amn().RecordInitTransformInformation(*card);

  host->StartRoutine(Amn().MoveScaleLocalByRecord(card, {0, 100, 0}, 0.5f, 0.3f, Ease::OutBack, 0.5f));
  // Still inside the delay of 0.5 s, the card is hidden but already at its start: 20 + 100 = 120
  // high, and half of its scale of 2. The move takes another 0.3 s, so it is over by 0.9 s.
  Wait(0.4f);
  EXPECT_FALSE(card->activeSelf());
  EXPECT_EQ(card->transform().localPosition(), Vec3(10, 120, 0));
  EXPECT_EQ(card->transform().localScale(), Vec3{1});
  Wait(0.5f);
  EXPECT_TRUE(card->activeSelf());
  EXPECT_EQ(card->transform().localPosition(), Vec3(10, 20, 0));
  EXPECT_EQ(card->transform().localScale(), Vec3{2});
}

TEST_F(Entrances, WithoutARecordTheObjectIsLeftAlone) {
  host->StartRoutine(Amn().MoveLocalOffsetByRecord(card, {0, 100, 0}, 1, Ease::Linear, 1));
  host->StartRoutine(Amn().ScaleLocalOffsetByRecord(card, 0, 1, Ease::Linear, 1));
  EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::HasSubstr("not containsNodePos == card"),
                                              testing::HasSubstr("not containsNodeScale == card")));
  EXPECT_TRUE(card->activeSelf());
  EXPECT_EQ(card->transform().localPosition(), Vec3(10, 20, 0));
}

TEST_F(Entrances, AFadeKeepsTheColourAndOutlivesItsImage) {
  const Ref<Image> image = card->Get<Image>();
  host->StartRoutine(Amn().FadeImageWithActive(image, 0, 0.5f, 0.2f, Ease::Linear, 0.2f));
  Wait(0.5f);
  EXPECT_EQ(image->color(), (Color{1, 0, 0, 0.5f}));

  host->StartRoutine(Amn().FadeImage(image, 0, 1, 0.2f, Ease::Linear, 0.2f));
  // The image dies during the fade's delay, so the routine wakes up to an empty reference and has
  // to end quietly.
  card->Destroy();
  Wait(0.5f);
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

TEST_F(Entrances, AStampComesDownLargeAndEndsInItsPlace) {
  const float seconds = Amn().ActSigned(*card);
  EXPECT_EQ(card->transform().position(), Vec3(-26, 120, 0));
  EXPECT_EQ(card->transform().localScale(), Vec3{5});
  // The stamp tells its own length; one extra frame makes sure that its last step has been
  // applied.
  Wait(seconds + kFrame);
  EXPECT_EQ(card->transform().position(), Vec3(10, 20, 0));
  EXPECT_EQ(card->transform().localScale(), Vec3{2});
}

}  // namespace
