/*
 * Builds small user interfaces from markup and checks what a canvas draws and which graphic lies
 * under a point. `Paint` fills the one `list` anew and `PaintedBounds` reads it, so the bounds
 * belong to the latest paint, whichever canvas that was. Screen points count from the bottom left
 * with y upwards, and the centre of the default screen is (540, 960).
 */
#include "engine/ui/Canvas.h"

#include "engine/render/DrawList.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SweepEffect.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Moves every vertex up, and notes how many it was handed.
class Lift final : public MeshEffect {
 public:
  void ModifyMesh(Mesh& mesh) override {
    for (Vertex& vertex : mesh.vertices) vertex.position.y += 100;
    calls.push_back(mesh.vertices.size());
  }

  std::vector<std::size_t> calls;
};

class Canvases : public EngineTest {
 protected:
  Canvas& BuildCanvas(std::string_view children) {
    return *Build(fmt::format(R"(<object name="canvas"><Canvas/>{}</object>)", children)).Get<Canvas>();
  }

  const DrawList& Paint(Canvas& canvas) {
    list.Reset(Screen().size());
    canvas.Draw(list);
    return list;
  }

  Rect PaintedBounds() const {
    // Starts inside out so that the first point sets both corners. Only vertices named by an index
    // count, and without indices the bounds stay inverted.
    Rect bounds{Vec2{1e9f}, Vec2{-1e9f}};
    for (const std::uint32_t index : list.indices()) {
      const Vec2 point = list.vertices()[index].position;
      bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return {glm::round(bounds.min), glm::round(bounds.max)};
  }

  static std::string HitAt(const Canvas& canvas, Vec2 point) {
    const Graphic* hit = canvas.GraphicAt(point);
    return hit ? hit->object().name() : "";
  }

  DrawList list;
};

TEST_F(Canvases, TheRootCoversAnyScreenAndKeepsTheReferenceSizeInView) {
  config.screen = {720, 1600};
  Restart();
  Canvas& canvas = BuildCanvas(R"(<object name="corner" anchor="topRight" pivot="1,1" size="300,150"/>)");
  // The reference size is 1080 by 1920. The width asks for 720 / 1080 = 0.67 and the height for
  // 1600 / 1920 = 0.83; the smaller scale keeps both in view.
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2 / 3.0f);
  const Rect corner = ScreenRectOf(Find("corner"));
  EXPECT_EQ(glm::round(corner.min), Vec2(520, 1500));
  EXPECT_EQ(glm::round(corner.max), Vec2(720, 1600));
  EXPECT_EQ(glm::round(ScreenToLocalPoint(Find("corner"), corner.min)), Vec2(-300, -150));

  canvas.setMatchWidthOrHeight(1);
  // Matching the height alone scales by 0.8333, which leaves a width of 720 / 0.8333 = 864.
  EXPECT_EQ(glm::round(canvas.transform().size()), Vec2(864, 1920));
}

TEST_F(Canvases, AWorldCanvasIsHitThroughTheCamera) {
  Build(R"(<object position="0,2,-10"><Camera/></object>)");
  auto& sign = Build(R"(<object name="sign" position="1,2" scale="0.01" size="200,100">
    <Canvas mode="World"/><Image/></object>)");
  EXPECT_EQ(glm::round(LocalToScreenPoint(sign)), Vec2(640, 960));
  // The sign is 2 units wide and a unit covers 100 pixels at its distance, so its right edge is at
  // 740, between the two points.
  EXPECT_EQ(HitAt(*sign.Get<Canvas>(), {735, 1005}), "sign");
  EXPECT_EQ(HitAt(*sign.Get<Canvas>(), {745, 1005}), "");
}

TEST_F(Canvases, ThePointerHitsTheUppermostTargetThatItCanReach) {
  const Canvas& canvas = BuildCanvas(R"(
    <object name="back" anchor="stretch"><Image color="#ffffff00"/></object>
    <object name="diamond" size="200,200" rotation="45"><Image/></object>
    <object name="label" size="400,400"><Text value="字"/></object>
    <object name="edgeOn" size="400,400" scale="0,1"><Image/></object>
    <object position="0,500" size="100,100"><RectClip/><object name="clipped" size="400,400"><Image/></object></object>
    <object position="0,-500"><CanvasGroup blocksRaycasts="false"/><object size="99,99"><Image/></object></object>
    <object name="small" position="400,0" size="20,20"><Image raycastMargin="30"/></object>
    <object name="above" size="400,400"><Canvas overrideSorting="true"/><Image/></object>)");
  // The diamond's corner reaches 141 along the axis, so 130 hits, while (90, 90) is inside its
  // bounds but past its edge and falls to `back`, which is hit although fully transparent. The
  // clip ends at 550, and the margin extends `small` to 400 + 10 + 30 = 440. `label`, `edgeOn` and
  // `above` lie over the diamond without taking its hit.
  const std::pair<Vec2, std::string> cases[] = {{{0, 0}, "diamond"},   {{130, 0}, "diamond"}, {{90, 90}, "back"},
                                                {{0, 540}, "clipped"}, {{0, 560}, "back"},    {{0, -500}, "back"},
                                                {{435, 0}, "small"}};
  for (const auto& [point, name] : cases) EXPECT_EQ(HitAt(canvas, point + Vec2(540, 960)), name) << point.x;
  EXPECT_EQ(HitAt(*Find("above").Get<Canvas>(), {540, 960}), "above");
}

TEST_F(Canvases, GroupsFadeAndClipsCutOnlyWhatIsBelowThem) {
  Canvas& canvas = BuildCanvas(R"(
    <object size="100,100"><CanvasGroup alpha="0.5"/><RectClip/>
      <object size="400,400"><Canvas/><CanvasGroup alpha="0.4"/><Image/></object>
      <object name="above" size="400,400"><Canvas overrideSorting="true"/><Image/></object>
    </object>
    <object position="200,0" size="20,20"><Image/></object>)");
  Paint(canvas);
  // Nested groups multiply: 0.5 * 0.4 * 255 = 51.
  EXPECT_EQ(list.vertices().front().color.a, 51);
  EXPECT_EQ(list.vertices().back().color.a, 255);
  // The clip leaves 490 to 590 of the nested image and the last object ends at 750. `above` adds
  // nothing, as a canvas with its own sorting is painted separately.
  EXPECT_EQ(PaintedBounds(), (Rect{{490, 910}, {750, 1010}}));

  Paint(*Find("above").Get<Canvas>());
  // Its own sorting frees `above` from the clip but not from the fade: half of 255 rounds to 128,
  // and the full 400 pixels show.
  EXPECT_EQ(list.vertices().front().color.a, 128);
  EXPECT_EQ(PaintedBounds().size(), Vec2(400));
}

TEST_F(Canvases, AFilledImageShowsItsShare) {
  Canvas& canvas = BuildCanvas(R"(<object name="bar" anchor="bottomLeft" pivot="0,0" size="400,36"><Image/></object>)");
  Image& image = *Find("bar").Get<Image>();
  const Sprite capped{.size = {80, 36}, .border = {20, 0, 20, 0}};
  // A quarter of the 400 by 36 bar is 100 wide. At 0.02 only 8 remain, less than the sprite's
  // border of 20, which is then cut. An amount of 7 counts as 1, and the turning fills begin at
  // the top, so a clockwise quarter is the upper right one.
  const std::tuple<ImageFill, const Sprite*, float, Rect> cases[] = {
      {ImageFill::FromLeft, nullptr, 0.25f, {{0, 0}, {100, 36}}},
      {ImageFill::FromRight, &capped, 0.25f, {{300, 0}, {400, 36}}},
      {ImageFill::FromLeft, &capped, 0.02f, {{0, 0}, {8, 36}}},
      {ImageFill::FromTop, nullptr, 0.5f, {{0, 18}, {400, 36}}},
      {ImageFill::FromBottom, nullptr, 7, {{0, 0}, {400, 36}}},
      {ImageFill::Clockwise, nullptr, 0.25f, {{200, 18}, {400, 36}}},
      {ImageFill::Anticlockwise, nullptr, 0.5f, {{0, 0}, {200, 36}}}};
  for (const auto& [fill, sprite, amount, bounds] : cases) {
    image.setFill(fill);
    image.setSprite(sprite);
    image.setFillAmount(amount);
    Paint(canvas);
    EXPECT_EQ(PaintedBounds(), bounds) << EnumName(fill);
  }
  image.setFillAmount(0);
  EXPECT_TRUE(Paint(canvas).indices().empty());
}

TEST_F(Canvases, ALabelIsRebuiltOnlyWhenItChangesAndItsOutlineFollowsAMeshEffect) {
  Canvas& canvas =
      BuildCanvas(R"(<object name="label"><Text value="&lt;b>果 汁&lt;/b>&#10;好" outline="4"/></object>)");
  SceneObject& label = Find("label");
  Paint(canvas);
  const Rect plain = PaintedBounds();

  const Lift& lift = label.Add<Lift>();
  Paint(canvas);
  EXPECT_EQ(PaintedBounds(), (Rect{plain.min + Vec2(0, 100), plain.max + Vec2(0, 100)}));
  // Five characters, counting the space and the line break, have four vertices each, and one
  // rebuild calls the effect twice.
  EXPECT_THAT(lift.calls, testing::ElementsAre(5 * 4, 5 * 4));

  label.transform().setLocalPosition({30, 0, 0});
  label.Get<Text>()->setAlpha(0.5f);
  Paint(canvas);
  // Moving and fading reuse the built mesh, so the effect is not called again.
  EXPECT_EQ(lift.calls.size(), 2);

  label.Get<Text>()->setColor({1, 0, 0, 1});
  EXPECT_EQ(Paint(canvas).vertices().back().color, (Pixel{255, 0, 0, 255}));
}

TEST_F(Canvases, MeasuringALabelDrawsNoGlyph) {
  BuildCanvas(R"(<object name="label"><Text value="果汁"/><ContentSizeFitter horizontal="true"/></object>)");
  Step();
  EXPECT_EQ(Find("label").transform().size().x, 80);
  EXPECT_EQ(runtime->Find<GlyphAtlas>(), nullptr);
}

TEST_F(Canvases, LabelsOutliveAFullGlyphAtlas) {
  Canvas& canvas = BuildCanvas(R"(<object name="steady"><Text value="一" fontSize="100"/></object>
    <object name="flood"><Text fontSize="250"/></object>)");
  std::u32string tooManyForAPage;
  for (char32_t code = U'果'; tooManyForAPage.size() < 100; ++code) tooManyForAPage += code;
  Find("flood").Get<Text>()->setText(EncodeUtf8(tooManyForAPage));
  Paint(canvas);
  Step();
  Paint(canvas);
  const int page = Single<GlyphAtlas>().page();
  EXPECT_GT(page, 1);
  // One character in `steady` and a hundred in `flood` make a quad each; none is dropped although
  // the atlas changed pages.
  EXPECT_EQ(list.vertices().size(), 101 * 4);

  const Bitmap pixels = list.batches()[0].textures[0]->Read();
  // Vertices 0 and 2 are opposite corners of the first quad, so their mean is its centre, where
  // the single stroke of 一 must have left ink. Coordinates kept from an earlier page could point
  // at something else.
  const Vec2 middle = (list.vertices()[0].uv + list.vertices()[2].uv) / 2.0f * Vec2(pixels.width, pixels.height);
  EXPECT_EQ(pixels.At(static_cast<int>(middle.x), static_cast<int>(middle.y)).a, 255);
  // Painting unchanged labels again must not turn the page, or they would keep pushing one another
  // out.
  Paint(canvas);
  EXPECT_EQ(Single<GlyphAtlas>().page(), page);
}

TEST_F(Canvases, AReversedDissolveBringsTheGraphicIn) {
  Canvas& canvas = BuildCanvas(R"(<object name="cup" size="50,50"><Image/><DissolveEffect reverse="true"/></object>)");
  auto& dissolve = *Find("cup").Get<DissolveEffect>();
  dissolve.Play();
  // In reverse the effect starts fully dissolved, and then no batch is drawn at all.
  EXPECT_TRUE(Paint(canvas).batches().empty());
  Wait(0.25f);
  EXPECT_NEAR(Paint(canvas).batches()[0].sweep->effects.dissolve, 0.75f, 0.02f);
  Wait(1);
  EXPECT_FALSE(dissolve.isPlaying());
  // Once the effect has ended, the image is drawn as a plain batch that carries no sweep.
  EXPECT_FALSE(Paint(canvas).batches()[0].sweep);
}

}  // namespace
}  // namespace engine
