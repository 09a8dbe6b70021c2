#include <SDL2/SDL_image.h>

#include "engine/assets/Resources.h"
#include "engine/core/Base64.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Pictures = EngineTest;

std::string BlackJpeg(int width, int height) {
  std::string bytes(1 << 16, '\0');
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  IMG_SaveJPG_RW(surface, SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE, 90);
  SDL_FreeSurface(surface);
  return bytes;
}

TEST_F(Pictures, APictureSurvivesPngAndBase64AndIsKeptOnce) {
  Bitmap picture(3, 2, {10, 20, 30, 255});
  picture.At(2, 0) = {100, 50, 0, 128};
  const std::string text = ToBase64(picture.EncodePng());

  const Texture* texture = Texture::DecodeBase64(text.substr(0, 76) + "\r\n" + text.substr(76) + "\n");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Read().pixels, picture.pixels);
  EXPECT_EQ(Sprite::FromTexture(*texture)->size, Vec2(3, 2));
  EXPECT_EQ(Texture::DecodeBase64(text), texture);
}

TEST_F(Pictures, OnlySoundPicturesOfAllowedSizeAreDecoded) {
  const std::string png = Bitmap(40, 40).EncodePng();
  const std::string jpeg = BlackJpeg(Bitmap::kMaxSide, 8);
  EXPECT_TRUE(Texture::Decode(jpeg));

  for (const std::string& bytes : {std::string(), png.substr(0, 18), png.substr(0, 45), jpeg.substr(0, 30),
                                   std::string(R"(<svg width="8" height="8"/>)"),
                                   Bitmap(1, Bitmap::kMaxSide + 1).EncodePng(), BlackJpeg(Bitmap::kMaxSide + 1, 8)}) {
    EXPECT_FALSE(Texture::Decode(bytes)) << bytes.size() << " bytes";
  }
}

TEST(Base64, SpeaksTheStandardAlphabet) {
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\xbf", "+/+/"}}) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  for (const char* malformed : {"Z", "Zg=g", "Zm8!"}) EXPECT_FALSE(FromBase64(malformed)) << malformed;
}

TEST_F(Pictures, EveryDrawingIsASpriteWithAPlaceOfItsOwn) {
  std::vector<const Sprite*> seen;
  const auto place = [](const Sprite& sprite) {
    return Rect{glm::min(sprite.uv.min, sprite.uv.max), glm::max(sprite.uv.min, sprite.uv.max)};
  };
  for (const std::string& name : ListResources("art", ".svg")) {
    const Sprite* sprite = Sprite::Load(name);
    ASSERT_TRUE(sprite) << name;
    EXPECT_LE(sprite->border.left + sprite->border.right, sprite->size.x) << name;
    EXPECT_LE(sprite->border.bottom + sprite->border.top, sprite->size.y) << name;
    for (const Sprite* other : seen) {
      EXPECT_FALSE(other->texture == sprite->texture && place(*other).Overlaps(place(*sprite))) << name;
    }
    seen.push_back(sprite);
  }
  EXPECT_FALSE(seen.empty());
}

TEST_F(Pictures, ArtIsFoundByFolderAndNameAndNowhereElse) {
  EXPECT_EQ(Atlas::Load("skin")->GetSprite("white"), Sprite::Load("skin/white"));
  EXPECT_THAT(Texture::Load("skin/white")->Read().pixels, testing::Each(Pixel{255, 255, 255, 255}));
  for (const char* name : {"", "white", "skin/", "skin/whit", "nowhere/white", "../../generated/art/skin/white"}) {
    EXPECT_FALSE(Sprite::Load(name)) << name;
  }
}

}  // namespace
