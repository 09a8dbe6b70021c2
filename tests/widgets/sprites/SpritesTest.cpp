/*
 * Checks what is drawn after sprite names, animation clips, scrolling and gray effects are
 * applied. The tests compare the sprite, the material or the colour on the renderer instead of the
 * widget's own state. Much depends on who holds a material: a change to a shared one shows on all
 * its users, while scrolling and graying of an image work on a material of its own. The gray tests
 * run the effect over small trees to see how far it spreads.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/WidgetTest.h"
#include "widgets/gray/SpriteGray.h"
#include "widgets/gray/TextGray.h"
#include "widgets/gray/UIImageGray.h"
#include "widgets/sprites/BhvAtlasAnimate.h"
#include "widgets/sprites/BhvTextureIndex.h"
#include "widgets/sprites/UIAtlasFrame.h"
#include "widgets/sprites/UIFrameAnimate.h"
#include "widgets/sprites/UVLooper.h"

using namespace engine;

namespace {

using Sprites = WidgetTest;
using Gray = WidgetTest;

TEST_F(Sprites, AnIndexPicksTheNamedSpriteElseTheDefaultElseNone) {
  auto& frame = Place<UIAtlasFrame>(R"(<Image/><UIAtlasFrame atlas="fruits" atlasNameTemplate="*0*"/>)");
  const Image& image = *frame.object().Get<Image>();
  // Each star in the template stands for the index, so 2 gives "202". The image also takes the
  // size of the sprite found.
  frame.setIndex(2);
  EXPECT_EQ(image.sprite(), Sprite::Load("fruits/202"));
  EXPECT_EQ(frame.transform().size(), image.sprite()->size);
  // The number put into the name is held to 99999. No such sprite exists and no default is set
  // yet, so the image is left empty.
  frame.setIndex(200000);
  EXPECT_EQ(frame.frameName(), "99999099999");
  EXPECT_EQ(image.sprite(), nullptr);

  frame.defaultSprite = Sprite::Load("skin/close");
  // The atlas has no sprite for 8, so the default is shown, but the index keeps the value it was
  // given.
  frame.setIndex(8);
  EXPECT_EQ(image.sprite(), frame.defaultSprite);
  EXPECT_EQ(frame.index(), 8);
  frame.SetRandomFrameName();
  EXPECT_EQ(image.sprite(), Sprite::Load("fruits/" + frame.frameName()));
}

TEST_F(Sprites, AClipLoopsOrStopsOnItsLastFrame) {
  for (const bool isLoop : {false, true}) {
    auto& player = Place<BhvAtlasAnimate>(R"(<SpriteRenderer/><BhvAtlasAnimate atlas="customers"/>)");
    player.AddAnimation("empty", {}, 1, true);
    player.AddAnimation("walk", {"0", "1", "2"}, 0.3f, isLoop);
    player.Play("walk");
    // A clip without frames cannot be played, and asking for it must leave "walk" running.
    player.Play("empty");
    std::string shown;
    // The 0.3 s cover the whole clip, so a frame lasts 0.1 s. Sampling starts at 0.05 s to read
    // the middle of a frame, away from the changes.
    for (Wait(0.05f); shown.size() < 5; Wait(0.1f))
      shown += player.object().Get<SpriteRenderer>()->sprite()->shortName();
    EXPECT_EQ(shown, isLoop ? "01201" : "01222");
    EXPECT_EQ(player.isPlaying, isLoop);
  }
}

TEST_F(Sprites, TheFrameCountRunsOnFromClipToClip) {
  auto& player = Place<UIFrameAnimate>(R"(<Image/><UIFrameAnimate><aniDataList>
      <item name="red" sprites="fruits/101; fruits/102" speed="0.5"/><item name="empty" speed="0"/>
      <item name="blue" sprites="fruits/401; fruits/402; fruits/403" loop="false"/></aniDataList></UIFrameAnimate>)");
  const auto shownAfter = [&](float seconds) {
    return Wait(seconds), player.object().Get<Image>()->sprite()->shortName();
  };
  EXPECT_EQ(shownAfter(0.5f), "102");
  // There are three clips, so index 5 ends up on the last, though it is reported back as 5. The
  // frame count is not reset: "red" stood on its second frame, and "blue" therefore starts on its
  // second, 402.
  player.setAniIndex(5);
  EXPECT_EQ(player.aniIndex(), 5);
  EXPECT_EQ(shownAfter(0), "402");
  // An unknown name leaves the present clip running. "blue" does not loop and stops on 403.
  player.setAniName("green");
  EXPECT_EQ(shownAfter(3), "403");
  player.setAniName("red");
  EXPECT_EQ(shownAfter(0), "101");
  // This clip has no sprites and a speed of 0, so the last picture must stay and nothing may be
  // divided by either.
  player.setAniName("empty");
  EXPECT_EQ(shownAfter(1), "101");
}

TEST_F(Sprites, AnImageScrollsUntilItsScrollerIsGone) {
  auto& image = Place<Image>(R"(<Image/><UIScrollImage velocity="0,2"/>)");
  Wait(1);
  // The offset runs against the velocity: 2 a second for one second gives -2.
  EXPECT_NEAR(image.material()->mainTextureOffset().y, -2, 0.001f);
  // The scroller is the last component in the markup. A frame has to pass before its removal takes
  // effect and the image drops the material made for it.
  image.object().components().back()->Destroy();
  Step();
  EXPECT_EQ(image.material(), nullptr);
}

TEST_F(Sprites, ATextureChangesAllWhoShareTheMaterialAndAScrollOnlyItsOwn) {
  auto& other = Place<MeshRenderer>(R"(<MeshRenderer material="Sprites/Default:sea"/>)");
  auto& picker = Place<BhvTextureIndex>(
      R"(<MeshRenderer material="Sprites/Default:sea"/><BhvTextureIndex textures="fx/dot; fx/star"/><UVLooper uvSpeed="2,0"/>)");
  // With two textures, index 4 is held to the last one; wrapping round would have given the first.
  picker.setIndex(4);
  Wait(1);
  // The other renderer was not touched, yet it shows the new texture because it names the same
  // material. The scroll must not reach it, so its offset stays 0.
  EXPECT_EQ(other.sharedMaterial().mainTexture, picker.textures[1]);
  EXPECT_EQ(other.sharedMaterial().mainTextureOffset().x, 0);
  EXPECT_NEAR(picker.object().Get<Renderer>()->material().mainTextureOffset().x, 2, 0.001f);
}

TEST_F(Gray, OnlyWhatIsActiveAndNotExemptTurnsGrayAndBack) {
  auto& images = Place<UIImageGray>(R"(
      <UIImageGray exitGrayArr="exempt"/><TextGray exitGrayArr="exempt"/><SpriteGray exitGrayArr="exempt"/>
      <object name="plain"><Image/><Text/><SpriteRenderer/></object>
      <object name="exempt"><Image/><Text/><SpriteRenderer/></object>
      <object name="hidden" active="false"><Image/><Text/><SpriteRenderer/></object>)");
  SceneObject& root = images.object();
  // The second pass shows that graying can be undone and that the exempt and hidden children were
  // left alone both times.
  for (const bool isGray : {true, false}) {
    images.setIsGray(isGray);
    root.Get<TextGray>()->setIsGray(isGray);
    root.Get<SpriteGray>()->SetGrayState(isGray);
    for (const SceneObject* child : root.children()) {
      SCOPED_TRACE(child->name());
      const bool expected = isGray && child->name() == "plain";
      const Material* material = child->Get<Image>()->material();
      // An image without a material of its own counts as not gray.
      EXPECT_EQ(material && material->effects.gray == 1, expected);
      EXPECT_EQ(child->Get<Text>()->color() != kWhite, expected);
      EXPECT_EQ(child->Get<SpriteRenderer>()->sharedMaterial().effects.gray == 1, expected);
    }
  }
}

TEST_F(Gray, TheSingleOnesLeaveTheChildrenAlone) {
  auto& image = Place<UIImageGraySingle>(
      "<Image/><SpriteRenderer/><UIImageGraySingle/><SpriteGraySingle/><object><Image/><SpriteRenderer/></object>");
  image.setIsGray(true);
  image.object().Get<SpriteGraySingle>()->SetGrayState(true);
  EXPECT_EQ(image.object().Get<Image>()->material()->effects.gray, 1);
  EXPECT_EQ(image.object().Get<SpriteRenderer>()->sharedMaterial().effects.gray, 1);
  // The child's image has not even been given a material, so the effect stopped at the object
  // itself.
  EXPECT_EQ(image.object().Child(0)->Get<Image>()->material(), nullptr);
  EXPECT_EQ(image.object().Child(0)->Get<SpriteRenderer>()->sharedMaterial().effects.gray, 0);
}

}  // namespace
