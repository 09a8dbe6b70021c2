/*
 * Draws quads, sprites, lines and trails off screen and compares single pixels of the result,
 * along with the number of draw calls and texture uploads. Some tests fill the fixture's draw list
 * by hand and call ShootList; others build a world of objects and call Shoot, which lets the
 * camera draw them. Both leave their picture in shot, which At reads with y counted from the
 * bottom. The world is 2 units high on 200 pixels, so 1 unit is 100 pixels and the origin lies at
 * 100,100.
 */
#include "engine/host/Offscreen.h"
#include "engine/host/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gl/TextureCache.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Pixel kLit{255, 255, 255, 255}, kDark{0, 0, 0, 255};
// The v axis is turned over, as texture rows run down while the list's y runs up; this keeps the
// first row on top.
constexpr Rect kWholeTexture{{0, 1}, {1, 0}};
constexpr Rect kMiddle{{50, 50}, {150, 150}};

// Allows a difference of 3 in each colour channel and leaves alpha out of it.
MATCHER_P(Is, wanted, "") {
  *result_listener << fmt::format("which is {},{},{}", arg.r, arg.g, arg.b);
  return std::abs(arg.r - wanted.r) <= 3 && std::abs(arg.g - wanted.g) <= 3 && std::abs(arg.b - wanted.b) <= 3;
}

/// Red and green above, blue and white below.
Bitmap Quarters() {
  Bitmap bitmap(64, 64, kLit);
  bitmap.Paste({32, 32, kRed}, 0, 0);
  bitmap.Paste({32, 32, kGreen}, 32, 0);
  bitmap.Paste({32, 32, kBlue}, 0, 32);
  return bitmap;
}

/// A black screen of 200 by 200, on which a camera shows the world from -1 to 1.
class Drawing : public EngineTest {
 protected:
  Drawing() {
    config.screen = {200, 200};
    list.Reset({200, 200});
  }

  void ShootList() { shot = TakeScreenshot(list); }
  void ShootQuarters(const Effects& effects) {
    list.Reset({200, 200});
    // The effects go in by address; the shot is taken before returning, so a temporary passed by
    // the caller lives long enough.
    list.AddQuad(kMiddle, kWholeTexture, Mat4(1), {&quarters, kWhite, &effects});
    ShootList();
  }
  SceneObject& BuildWorld(std::string_view objects) {
    return Build(fmt::format(R"(<object name="world"><object name="camera" position="0,0,-10">
        <Camera orthographicSize="1"/></object>{}</object>)",
                             objects));
  }
  void Shoot() { shot = TakeScreenshot(); }
  Pixel At(int x, int y) const { return shot.At(x, shot.height - 1 - y); }

  Texture quarters{"quarters", Quarters()};
  DrawList list;
  Bitmap shot;
};

TEST_F(Drawing, TexturesAndPlainColourShareOneCallUntilTheUnitsRunOut) {
  const Texture textures[] = {{"", {2, 2, kRed}}, {"", {2, 2, kGreen}}, {"", {2, 2, kBlue}}, {"", {2, 2, kLit}}};
  Rect column{{0, 0}, {20, 200}};
  const auto addColumn = [&](const Paint& paint) {
    list.AddQuad(column, kWholeTexture, Mat4(1), paint);
    column = {column.min + Vec2(20, 0), column.max + Vec2(20, 0)};
  };
  for (const Texture& texture : textures) addColumn({&texture});
  // Plain colour takes up no texture unit, and a texture already in the call is used again, so the
  // fifth different texture is what opens a second call.
  addColumn({.tint = {0, 1, 0, 1}});
  addColumn({&textures[2]});
  EXPECT_EQ(list.batches().size(), 1u);
  addColumn({&quarters});
  EXPECT_EQ(list.batches().size(), 2u);

  ShootList();
  for (int x = 10; Pixel wanted : {kRed, kGreen, kBlue, kLit, kGreen, kBlue}) {
    EXPECT_THAT(At(std::exchange(x, x + 20), 50), Is(wanted));
  }
  EXPECT_THAT(At(125, 150), Is(kRed));
}

TEST_F(Drawing, ABackdropDoesNotPayForOtherTextures) {
  const Texture backdrop("backdrop", {2, 2, kBlue});
  list.Reset({1080, 1920});
  list.AddQuad({{0, 0}, {1080, 1920}}, kWholeTexture, Mat4(1), {&backdrop});
  list.AddQuad(kMiddle, kWholeTexture, Mat4(1), {&quarters});
  list.AddQuad({{-200, 0}, {-100, 100}}, kWholeTexture, Mat4(1), {&backdrop});

  ASSERT_EQ(list.batches().size(), 2u);
  EXPECT_EQ(list.batches()[1].textureCount, 1) << "what is off screen is left out";
}

TEST_F(Drawing, NormalAndAdditiveBlendingMixInOneCall) {
  const Effects additive{.blend = Blend::Additive};
  list.Reset({200, 200}, {1, 0, 0, 1});
  list.state.alpha = 0.5f;
  list.AddQuad({{0, 0}, {100, 200}}, {}, Mat4(1), {.tint = {0, 0, 1, 1}});
  list.AddQuad({{100, 0}, {200, 200}}, {}, Mat4(1), {.tint = {0, 0, 1, 1}, .effects = &additive});
  ShootList();

  EXPECT_EQ(list.batches().size(), 1u);
  // Blue at half alpha over red: normal blending halves the red to 128, additive blending leaves
  // it at 255; both add 128 of blue.
  EXPECT_THAT(At(50, 100), Is(Pixel{128, 0, 128}));
  EXPECT_THAT(At(150, 100), Is(Pixel{255, 0, 128}));
}

TEST_F(Drawing, NestedClipsCutAPictureWithoutSqueezingIt) {
  list.ClipTo({{90, 0}, {200, 140}});
  list.ClipTo({{0, 60}, {140, 200}});
  list.AddQuad(kMiddle, kWholeTexture, Mat4(1), {&quarters});
  ShootList();

  // The clips meet in 90 to 140 by 60 to 140. The colours still change at 100,100, the middle of
  // the whole picture, which they would not if it were fitted into the clip.
  EXPECT_THAT(At(91, 138), Is(kRed));
  EXPECT_THAT(At(104, 104), Is(kGreen));
  EXPECT_THAT(At(138, 61), Is(kLit));
  for (Pixel outside : {At(88, 120), At(141, 120), At(120, 58), At(120, 141)}) EXPECT_THAT(outside, Is(kDark));
}

TEST_F(Drawing, EffectsChangeThePictureAsNamed) {
  // The picture spans 50 to 150. An outline of 6 covers 44 to 50 on the left, so 46 shows it and
  // 42 does not, while 53 is already picture.
  const struct {
    const char* name;
    Effects effects;
    // For the scrolls: at x = 85 the picture is read at 0.35 + 3.25 = 3.6, which wraps to 0.6, the
    // green half; x = 140 reads 0.9 + 0.25 = 1.15 and wraps to 0.15, the red half.
    int x, y;
    Pixel wanted;
  } cases[] = {
      {"gray", {.gray = 1}, 75, 125, {76, 76, 76}},
      {"flash", {.flash = 1}, 75, 125, kLit},
      {"outline", {.outlineWidth = 6, .outlineColor = {0, 1, 0, 1}}, 46, 125, kGreen},
      {"within the outline", {.outlineWidth = 6}, 53, 125, kRed},
      {"beyond the outline", {.outlineWidth = 6}, 42, 125, kDark},
      {"scroll left", {.scroll = {3.25f, 0}}, 85, 125, kGreen},
      {"scroll wraps", {.scroll = {0.25f, 0}}, 140, 125, kRed},
      {"scroll down", {.scroll = {0, 0.25f}}, 75, 85, kRed},
      {"in the shine", {.shine = 0.304f, .shineAngle = 0, .shineBrightness = 1}, 75, 125, kLit},
      {"beside the shine", {.shine = 0.3f, .shineAngle = 0}, 125, 125, kGreen},
  };
  for (const auto& each : cases) {
    ShootQuarters(each.effects);
    EXPECT_THAT(At(each.x, each.y), Is(each.wanted)) << each.name;
  }
}

TEST_F(Drawing, AShineSharesTheCallOfItsNeighboursAndKeepsToTheClip) {
  const Effects shine{.shine = 0.304f, .shineAngle = 0, .shineBrightness = 1};
  list.Reset({200, 200});
  list.AddQuad({{0, 0}, {20, 20}}, kWholeTexture, Mat4(1), {&quarters});
  list.ClipTo({{0, 110}, {200, 200}});
  list.AddQuad(kMiddle, kWholeTexture, Mat4(1), {&quarters, kWhite, &shine});
  ShootList();

  EXPECT_EQ(list.batches().size(), 1u);
  EXPECT_THAT(At(75, 125), Is(kLit));
  EXPECT_THAT(At(75, 75), Is(kDark));
}

TEST_F(Drawing, ADissolveEatsThePictureBitByBit) {
  // One more than the picture's 10,000 pixels, so that the first count, at progress 0, passes the
  // strict comparison even with nothing eaten.
  std::ptrdiff_t before = 100 * 100 + 1;
  for (float progress : {0.0f, 0.3f, 0.6f, 0.85f, 1.0f}) {
    ShootQuarters({.dissolve = progress});
    const auto left = std::ranges::count_if(shot.pixels, [](Pixel pixel) { return pixel != kDark; });
    EXPECT_LT(left, std::exchange(before, left)) << progress;
  }
  EXPECT_EQ(before, 0);
}

TEST_F(Drawing, WritesReachATextureThatHasBeenDrawn) {
  // The first drawing matters: the writes must then reach a texture already in use. Row 48 of 64
  // begins the lowest quarter, shown from y = 50 to 75.
  ShootQuarters({});
  quarters.Write({32, 16, kGreen}, 0, 48);
  quarters.Write({32, 16, kBlue}, 0, 0);
  ShootQuarters({});

  EXPECT_THAT(At(75, 60), Is(kGreen));
  EXPECT_THAT(At(75, 140), Is(kBlue));
  EXPECT_THROW(quarters.Write({8, 8}, 60, 0), Error);
}

TEST_F(Drawing, AnIdleTextureGivesWayToLargeOnesAndComesBackWhenDrawn) {
  // Counts how often the pixels are asked for; a second request means that the texture was dropped
  // and had to be sent again.
  int sends = 0;
  const Texture small("small", 2, 2, 1, [&](int, int, int) { return ++sends, Bitmap(2, 2, kRed); });
  const Texture huge("huge", 4096, 3400, 1, [](int, int top, int bottom) { return Bitmap(4096, bottom - top); });
  const auto shoot = [this](std::initializer_list<const Texture*> textures) {
    list.Reset({200, 200});
    for (const Texture* texture : textures) list.AddQuad(kMiddle, kWholeTexture, Mat4(1), {texture});
    ShootList();
  };

  shoot({&small});
  shoot({&quarters});
  shoot({&small, &quarters});
  EXPECT_EQ(sends, 1) << "there is room for both";
  shoot({&small});
  shoot({&huge, &small});
  EXPECT_EQ(sends, 1) << "what is in use stays";
  // From here small goes undrawn for two shots while huge needs the room, so its next use has to
  // send it anew.
  shoot({&huge});
  shoot({&huge, &quarters});
  shoot({&small});
  EXPECT_EQ(sends, 2);
  EXPECT_THAT(At(100, 100), Is(kRed));
}

TEST_F(Drawing, SortingOrderComesBeforeHierarchyOrderAndBothMayChange) {
  BuildWorld(R"(<object name="red"><MeshRenderer/></object>
                <object name="green"><SpriteRenderer sprite="skin/white" size="1" color="#00ff00"/></object>)");
  auto& red = *Find("red").Get<Renderer>();
  red.material().color = {1, 0, 0, 1};
  // The changes below, apart from the destruction, are shot with no frame stepped, so the drawing
  // order must follow them at once.
  const auto top = [this] { return Shoot(), At(100, 100); };

  EXPECT_THAT(top(), Is(kGreen));
  red.object().SetAsLastSibling();
  EXPECT_THAT(top(), Is(kRed));
  red.setSortingOrder(-1);
  EXPECT_THAT(top(), Is(kGreen));
  Find("green").DestroyNow();
  Step();
  EXPECT_THAT(top(), Is(kRed));
  red.setEnabled(false);
  EXPECT_THAT(top(), Is(kDark));
}

/// Paints nothing, so that whatever shows was painted outside it.
class ScreenGroup final : public Renderer {
  void Draw(DrawList&) override {}
  bool isGroup() const override { return true; }
  bool isScreenSpace() const override { return true; }
};

TEST_F(Drawing, ARendererLeavesItsGroupByOverridingSortingAndKeepsTheGroupsSpace) {
  BuildWorld(R"(<object name="group"><object name="dot" position="30,30"><MeshRenderer size="20"/></object></object>)");
  Find("group").Add<ScreenGroup>();
  Shoot();
  EXPECT_THAT(At(30, 30), Is(kDark));

  // The dot no longer goes through the group's empty Draw, yet is still placed in pixels; 30 world
  // units would lie far off the screen.
  Find("dot").Get<Renderer>()->setOverrideSorting(true);
  Shoot();
  EXPECT_THAT(At(30, 30), Is(kLit));
}

TEST_F(Drawing, ASpriteIsDrawnWhereTheCameraSaysItIs) {
  BuildWorld(R"(<object name="piece" position="3,2"><SpriteRenderer flipX="true"/></object>)");
  auto& piece = *Find("piece").Get<SpriteRenderer>();
  piece.setSprite(Sprite::FromTexture(quarters));
  Camera& camera = *Camera::Main();
  camera.transform().setPosition({2, 2, -10});
  camera.orthographicSize = 2;
  Shoot();

  // An orthographic size of 2 shows 4 units on 200 pixels, 50 to a unit, so one unit right of the
  // camera is 100 + 50. The 0.64 unit picture covers 32 pixels, 134 to 166 across; the flip brings
  // green to the left.
  EXPECT_EQ(camera.WorldToScreenPoint({3, 2, 0}), Vec3(150, 100, 10));
  EXPECT_EQ(camera.ScreenToWorldPoint({150, 100, 10}), Vec3(3, 2, 0));
  EXPECT_FLOAT_EQ(piece.bounds().max.x, 3.32f);
  EXPECT_THAT(At(136, 114), Is(kGreen));
  EXPECT_THAT(At(164, 86), Is(kBlue));
  EXPECT_THAT(At(168, 86), Is(kDark));
}

TEST_F(Drawing, ArtKeepsItsColourAtEveryPixelDensity) {
  const Sprite& fruit = *Sprite::Load("fruits/101");
  const auto meanGreenAt = [&](float density) {
    list.Reset({200, 200}, kBlack, density);
    list.AddQuad({{0, 0}, fruit.size}, fruit.uv, Mat4(1), {fruit.texture});
    shot = TakeScreenshot(list, density);
    float sum = 0;
    for (Pixel pixel : shot.pixels) sum += pixel.g;
    return sum / (fruit.size.x * fruit.size.y * density * density);
  };

  const float full = meanGreenAt(1);
  EXPECT_GT(full, 20);
  for (float density : {0.5f, 0.25f}) EXPECT_NEAR(meanGreenAt(density), full, 2) << density;
}

/// The pixels of a square page of art whose three levels are each of one colour.
Texture::Source PageOf(int side, std::array<Pixel, 3> levels) {
  // Captures by value, since the source is called after PageOf has returned. Level 1 of a 64 page
  // is 64 >> 1 = 32 wide, and a call yields the rows from top up to bottom.
  return [=](int level, int top, int bottom) { return Bitmap(side >> level, bottom - top, levels[level]); };
}

TEST_F(Drawing, PagesShareOneTextureAndEachShowsTheCopyThatFitsTheWindow) {
  const Texture left("left", 64, 64, 3, PageOf(64, {kRed, kGreen, kBlue}));
  const Texture right("right", 32, 32, 3, PageOf(32, {kLit, kGreen, kRed}));
  // At density 1 the pages show level 0, at 0.5 the half-size level 1, which is green in both.
  for (const auto& [density, wanted] : {std::tuple{1.0f, std::pair{kRed, kLit}}, {0.5f, {kGreen, kGreen}}}) {
    list.Reset({200, 200}, kBlack, density);
    list.AddQuad({{0, 0}, {100, 200}}, kWholeTexture, Mat4(1), {&left});
    list.AddQuad({{100, 0}, {200, 200}}, kWholeTexture, Mat4(1), {&right});
    shot = TakeScreenshot(list, density);
    const auto at = [&](float x, float y) { return At(static_cast<int>(x * density), static_cast<int>(y * density)); };
    // Both edges of each page, where a neighbour on the sheet would show through.
    for (const float x : {1.0f, 98.0f}) EXPECT_THAT(at(x, 100), Is(wanted.first)) << density << " at " << x;
    for (const float x : {102.0f, 198.0f}) EXPECT_THAT(at(x, 100), Is(wanted.second)) << density << " at " << x;
  }

  Single<Offscreen>();  // a current context
  TextureCache cache;
  EXPECT_EQ(cache.Prepare(left).handle, cache.Prepare(right).handle);
  EXPECT_NE(cache.Prepare(left).offset, cache.Prepare(right).offset);
  EXPECT_NE(cache.Prepare(quarters).handle, cache.Prepare(left).handle) << "a repeating texture stands apart";
}

TEST_F(Drawing, APageThatFoundNoRoomMovesOntoTheSheetWhenRoomIsFreed) {
  auto huge = std::make_unique<Texture>("huge", 2000, 2000, 3, PageOf(2000, {kRed, kRed, kRed}));
  const Texture small("small", 100, 100, 3, PageOf(100, {kBlue, kBlue, kBlue}));
  Single<Offscreen>();
  TextureCache cache;
  const unsigned sheet = cache.Prepare(*huge).handle;
  const unsigned apart = cache.Prepare(small).handle;
  // With a sheet 2048 wide, huge leaves strips of 48, too narrow for 100 pixels, so small gets a
  // texture to itself.
  EXPECT_NE(apart, sheet);
  EXPECT_EQ(cache.handleCount(), 2);

  huge.reset();
  for (int frame = 0; frame < 2; ++frame) {
    cache.Collect();
    cache.Prepare(small);
  }
  EXPECT_EQ(cache.handleCount(), 1);
  EXPECT_EQ(cache.Prepare(small).scale, Vec2(100.0f / 2048));
}

TEST_F(Drawing, SlicingKeepsTheBorderAndTilingRepeats) {
  Sprite sprite = *Sprite::FromTexture(quarters);
  sprite.border = {40, 0, 10, 0};
  BuildWorld(R"(<object name="bar"><SpriteRenderer mode="Sliced" size="2,0.64"/></object>)");
  auto& bar = *Find("bar").Get<SpriteRenderer>();
  bar.setSprite(&sprite);
  Shoot();
  // The bar covers 200 pixels. Its left border keeps its 40 pixels unstretched, so the change from
  // red to green stays at 32, between 29 and 35; stretched with the whole bar it would lie at 100.
  EXPECT_THAT(At(29, 115), Is(kRed));
  EXPECT_THAT(At(35, 115), Is(kGreen));
  EXPECT_THAT(At(80, 115), Is(kGreen));

  bar.mode = SpriteRenderer::Mode::Tiled;
  Shoot();
  // Tiles repeat every 64 pixels: 80 - 64 = 16 and 198 - 192 = 6 are both in the red half.
  EXPECT_THAT(At(80, 115), Is(kRed));
  EXPECT_THAT(At(198, 115), Is(kRed));
}

TEST_F(Drawing, ASharedMaterialChangesAllItsUsersAndAnOwnOneOnlyItsOwner) {
  BuildWorld(R"(<object name="a" position="-0.5,0"><MeshRenderer material="Sprites/Default:pair"/></object>
                <object name="b" position="0.5,0"><MeshRenderer material="Sprites/Default:pair"/></object>)");
  auto& a = *Find("a").Get<Renderer>();
  a.sharedMaterial().mainTexture = &quarters;
  // This gives the renderer a material of its own, which starts with the shared picture set just
  // before, so the gray does not reach the other user.
  a.material().SetFloat("_GrayRatio", 1);
  Shoot();

  EXPECT_THAT(At(25, 125), Is(Pixel{76, 76, 76}));
  EXPECT_THAT(At(125, 125), Is(kRed));
  EXPECT_THROW(Build(R"(<object><MeshRenderer material="Sprites/Missing"/></object>)"), Error);
}

TEST_F(Drawing, AHollowOutlineIsFilledAndWalledWhicheverWayItRuns) {
  // Both lists describe a square with a notch cut from the top to the centre, once in each
  // direction.
  for (const char* points :
       {"-0.8,0.8; -0.8,-0.8; 0.8,-0.8; 0.8,0.8; 0,0", "0,0; 0.8,0.8; 0.8,-0.8; -0.8,-0.8; -0.8,0.8"}) {
    SceneObject& world = BuildWorld(fmt::format(R"(<object><PolygonRenderer points="{0}" color="#0000ff"/>
        <LineRenderer points="{0}" width="0.2" closed="true" color="#ff0000"/></object>)",
                                                points));
    Shoot();
    for (Pixel inside : {At(100, 60), At(45, 120), At(155, 120)}) EXPECT_THAT(inside, Is(kBlue));
    // 13,13 lies in the outer tip of a corner, so the gap between two segments must be filled;
    // 60,140 lies on the edge that closes the loop.
    for (Pixel wall : {At(13, 13), At(60, 140), At(140, 140)}) EXPECT_THAT(wall, Is(kRed));
    EXPECT_THAT(At(100, 150), Is(kDark));
    world.DestroyNow();
  }
}

TEST_F(Drawing, ATrailFadesAndDoesNotFollowAPooledObjectToItsNextUse) {
  BuildWorld(R"(<object name="blade"><TrailRenderer time="0.5" endWidth="0.4" endColor="#ffffff"/></object>)");
  SceneObject& blade = Find("blade");
  const auto middleAfterMovingTo = [&](float x) {
    blade.transform().setPosition({x, 0, 0});
    Step();
    Shoot();
    return At(100, 100);
  };

  middleAfterMovingTo(-0.8f);
  EXPECT_THAT(middleAfterMovingTo(0.8f), Is(kLit));
  Wait(0.6f);
  EXPECT_THAT(middleAfterMovingTo(0.8f), Is(kDark));
  // Switching off and on stands for a trip through a pool: the jump back across the middle must
  // leave no trail.
  blade.SetActive(false);
  blade.SetActive(true);
  EXPECT_THAT(middleAfterMovingTo(-0.8f), Is(kDark));
}

}  // namespace
