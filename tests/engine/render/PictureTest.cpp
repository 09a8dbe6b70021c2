/*
 * Checks how pictures go into and out of the engine: painted as bitmaps, encoded to PNG and
 * base64, decoded again from good and spoiled bytes, and found by name as sprites. Expected values
 * come either from the pixels a test painted or from SDL_image, which reads the same PNG bytes on
 * its own. The helpers make their files in memory, while the last two tests go through the art
 * resources themselves.
 */
#include <SDL2/SDL_image.h>
#include <png.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Base64.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Pictures = EngineTest;

std::string BlackJpeg(int width, int height) {
  // SDL clears a new surface, so the picture is black without any drawing. The whole 64 KiB buffer
  // is returned, so zeros follow the end of the JPEG and a decoder has to put up with them.
  std::string bytes(1 << 16, '\0');
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  IMG_SaveJPG_RW(surface, SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE, 90);
  SDL_FreeSurface(surface);
  return bytes;
}

TEST_F(Pictures, APictureSurvivesPngAndBase64AndIsKeptOnce) {
  Bitmap picture(3, 2, {10, 20, 30, 255});
  // Bitmaps hold colours premultiplied by alpha, so no channel may exceed 128 here. Undone for the
  // PNG, 100 becomes about 199, and 199 * 128 / 255 rounds back to 100, which is why the pixels
  // can be compared exactly.
  picture.At(2, 0) = {100, 50, 0, 128};
  const std::string text = ToBase64(picture.EncodePng());

  // Base64 often comes wrapped in lines, so a break after 76 characters and one at the end must
  // not matter.
  const Texture* texture = Texture::DecodeBase64(text.substr(0, 76) + "\r\n" + text.substr(76) + "\n");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Read().pixels, picture.pixels);
  EXPECT_EQ(Sprite::FromTexture(*texture)->size, Vec2(3, 2));
  // This compares pointers: the unwrapped text must lead to the texture already made, not to an
  // equal second one.
  EXPECT_EQ(Texture::DecodeBase64(text), texture);
}

TEST_F(Pictures, OnlySoundPicturesOfAllowedSizeAreDecoded) {
  const std::string png = Bitmap(40, 40).EncodePng();
  const std::string jpeg = BlackJpeg(Bitmap::kMaxSide, 8);
  EXPECT_TRUE(Texture::Decode(jpeg));

  // In order: nothing at all, a PNG cut inside its header chunk, one cut after it, a JPEG cut near
  // its start, a format SDL_image may know but the engine refuses, and one pixel too many in
  // height and then in width.
  for (const std::string& bytes : {std::string(), png.substr(0, 18), png.substr(0, 45), jpeg.substr(0, 30),
                                   std::string(R"(<svg width="8" height="8"/>)"),
                                   Bitmap(1, Bitmap::kMaxSide + 1).EncodePng(), BlackJpeg(Bitmap::kMaxSide + 1, 8)}) {
    EXPECT_FALSE(Texture::Decode(bytes)) << bytes.size() << " bytes";
  }
}

/// A PNG file of the picture in one of libpng's formats, which may have a palette or 16 bits a channel.
std::string PngOf(const Bitmap& picture, png_uint_32 format) {
  const std::string straight = picture.EncodePng();
  png_image image{.version = PNG_IMAGE_VERSION};
  // libpng turns the picture into the format asked for, palette included, as it reads it.
  EXPECT_TRUE(png_image_begin_read_from_memory(&image, straight.data(), straight.size()));
  image.format = format;
  // Both macros work from image.format, so it has to be set before them. For 5 by 3 pixels, one
  // byte of grey each takes 15 bytes, and four channels of 16 bits take 120.
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image)), colours(PNG_IMAGE_COLORMAP_SIZE(image));
  const png_color white{255, 255, 255};  // under what is not opaque, for a format without alpha
  EXPECT_TRUE(png_image_finish_read(&image, &white, pixels.data(), 0, colours.data()));
  png_alloc_size_t size = 0;
  // The first call just measures; the second fills the buffer and sets size to what it wrote.
  EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, colours.data()));
  std::string png(size, '\0');
  EXPECT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, colours.data()));
  png.resize(size);
  return png;
}

/// How SDL_image reads a PNG file, premultiplied.
std::vector<Pixel> AsSdlReadsIt(const std::string& png) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> file(
      IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), SDL_TRUE, "PNG"), SDL_FreeSurface);
  // RGBA32 means the bytes r, g, b, a in memory on any machine, and rows of four-byte pixels have
  // no padding, so the surface can be read as one run of Pixel.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
      SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  const auto* pixels = static_cast<const Pixel*>(rgba->pixels);
  std::vector<Pixel> read(pixels, pixels + rgba->w * rgba->h);
  for (Pixel& p : read) {
    // Adding 127 rounds to the nearest value: 199 at alpha 128 gives 25599 / 255 = 100, where
    // plain division would give 99.
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * p.a + 127) / 255); };
    p = {scale(p.r), scale(p.g), scale(p.b), p.a};
  }
  return read;
}

TEST_F(Pictures, EveryKindOfPngIsReadAsSdlImageReadsIt) {
  Bitmap picture(5, 3, {10, 20, 30, 255});
  picture.At(0, 0) = {0, 0, 0, 0};
  picture.At(1, 0) = {100, 50, 0, 128};
  picture.At(4, 2) = {200, 200, 200, 255};
  for (const png_uint_32 format : std::initializer_list<png_uint_32>{
           PNG_FORMAT_GRAY, PNG_FORMAT_GA, PNG_FORMAT_RGB, PNG_FORMAT_RGBA, PNG_FORMAT_RGB_COLORMAP,
           PNG_FORMAT_RGBA_COLORMAP, PNG_FORMAT_LINEAR_RGB_ALPHA}) {
    SCOPED_TRACE(format);
    const std::string png = PngOf(picture, format);
    const std::optional<Bitmap> read = Bitmap::Decode(png);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pixels, AsSdlReadsIt(png));
  }
}

TEST_F(Pictures, ADamagedPngIsToldInTheLogOnceAndNeverOnStandardError) {
  const std::string png = Bitmap(40, 40, {1, 2, 3, 255}).EncodePng();
  // A chunk is a length of four bytes, a name of four, the data and a checksum of four. The length
  // therefore starts 8 bytes before the data, and the checksum at data + length.
  const std::size_t data = png.find("IDAT") + 4;
  std::size_t length = 0;
  // The length is big-endian. Without the cast, a byte of 0x80 or more could be sign-extended and
  // spoil the sum.
  for (const char byte : png.substr(data - 8, 4)) length = length << 8 | static_cast<unsigned char>(byte);
  // The closing IEND chunk takes 12 bytes, so cutting 20 also takes the end of the chunk before
  // it.
  std::string damagedData = png, damagedEnd = png.substr(0, png.size() - 20);
  damagedData[data + length] ^= 1;  // its checksum
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Texture::Decode(damagedData));
  EXPECT_FALSE(Texture::Decode(damagedEnd));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::HasSubstr("IDAT: CRC error"), testing::HasSubstr("PNG")));
}

TEST(Base64, SpeaksTheStandardAlphabet) {
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\xbf", "+/+/"}}) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  // One character carries too few bits for a byte, a character follows the padding, and one is not
  // in the alphabet.
  for (const char* malformed : {"Z", "Zg=g", "Zm8!"}) EXPECT_FALSE(FromBase64(malformed)) << malformed;
}

TEST_F(Pictures, EveryDrawingIsASpriteWithAPlaceOfItsOwn) {
  std::vector<const Sprite*> seen;
  // A sprite's uv may run backwards, so the corners are put in order before the overlap is tested.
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
  // No name, no folder, a folder alone, the beginning of a real name, an unknown folder, and a
  // path that climbs out of the resources.
  for (const char* name : {"", "white", "skin/", "skin/whit", "nowhere/white", "../../generated/art/skin/white"}) {
    EXPECT_FALSE(Sprite::Load(name)) << name;
  }
}

}  // namespace
