/*
 * Runs the web request and download helpers against a loopback server and checks what their
 * callbacks are given on success and on failure. A test serves a path, starts a request with an
 * Answer as its callback, and lets Await run frames until the callback has stored its arguments.
 * BadUrls gives the failing addresses that most of the tests share, and the good body it is handed
 * shows that content alone does not make a success.
 */
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "foundation/web/C_WebRequest.h"
#include "foundation/web/DownloadManager.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace DaxUtils;
using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsNull;
using testing::Pair;

/// Keeps what a callback is given.
template <class... Args>
class Answer {
 public:
  // Turning an Answer into a callback empties it first, so a reused one cannot hand out the result
  // of an earlier request. The callback points back at this object, which must outlive any request
  // still able to answer.
  operator Callback<Args...>() {
    given.reset();
    return {kNoOwner, [this](Args... args) { given.emplace(args...); }};
  }

  bool hasCome() const { return given.has_value(); }

  // The answer is kept, so a second call returns the same one without running frames. A single
  // argument comes back bare and several come back as a tuple, which FieldsAre can take apart.
  auto Await() {
    RunFramesUntil([&] { return hasCome(); });
    if constexpr (sizeof...(Args) == 1) {
      return std::get<0>(*given);
    } else {
      return *given;
    }
  }

 private:
  // References are stripped so that a response or text is copied and outlasts the callback. A
  // pointer is kept as a pointer, and what it points to is not copied.
  std::optional<std::tuple<std::remove_cvref_t<Args>...>> given;
};

class WebUtilities : public EngineTest {
 protected:
  static C_WebRequest& web() { return C_WebRequest::Instance(); }

  /// Addresses that fail in each way, the first of them although its body is good.
  std::vector<std::string> BadUrls(const std::string& goodBody) {
    return {server.Serve("/404", goodBody, 404), server.ServeBroken("/cut", goodBody), LoopbackServer::DeadUrl()};
  }

  LoopbackServer server;
};

TEST_F(WebUtilities, PlainRequestsAreAnsweredWhateverTheOutcome) {
  const auto file = folder.path() / "kept.txt";
  Answer<const WebResponse&> got, downloaded, posted;
  Answer<bool> uploaded;
  // All four requests are under way before the first is awaited, so they also have to get along
  // with each other.
  const auto askInEveryWay = [&](const std::string& url) {
    web().Get(url, got);
    web().DownloadFile(url, file, downloaded);
    web().Post(url, {{"name", "桃"}}, posted);
    web().UploadByPut(url, "raw", uploaded);
    return std::vector{got.Await().ok(), downloaded.Await().ok(), posted.Await().ok(), uploaded.Await()};
  };

  EXPECT_THAT(askInEveryWay(server.Serve("/ok", "good")), testing::Each(true));
  EXPECT_EQ(got.Await().body, "good");
  // A posted value reaches the server with two bars in front: 桃 is sent and ||桃 arrives.
  EXPECT_THAT(server.requests(), testing::AllOf(testing::Contains(FieldsAre("PUT", "/ok", "", "raw", testing::_)),
                                                testing::Contains(testing::Field(&LoopbackServer::Request::form,
                                                                                 ElementsAre(Pair("name", "||桃"))))));
  for (const std::string& url : BadUrls("other")) EXPECT_THAT(askInEveryWay(url), testing::Each(false)) << url;
  // The failing downloads were aimed at this same file with the body "other". It must still hold
  // what the successful one wrote.
  EXPECT_EQ((std::stringstream() << std::ifstream(file).rdbuf()).str(), "good");
}

TEST_F(WebUtilities, OnlyAPictureThatCameWellCountsAsOne) {
  const std::string png = Bitmap(3, 2).EncodePng();
  Answer<const Texture*> got;
  Answer<bool, const Texture*> loaded;
  web().GetTexture(server.Serve("/pic", png), got);
  DownloadManager::LoadTexture(server.Url("/pic"), loaded);
  EXPECT_THAT(got.Await(), testing::Pointer(testing::Property(&Texture::size, Vec2(3, 2))));
  EXPECT_THAT(loaded.Await(), FieldsAre(true, testing::NotNull()));

  auto urls = BadUrls(png);
  // This address answers as the good picture does, so only decoding the body can show that it is
  // no picture.
  urls.push_back(server.Serve("/page", "<html>"));
  for (const std::string& url : urls) {
    web().GetTexture(url, got);
    DownloadManager::LoadTexture(url, loaded);
    EXPECT_THAT(got.Await(), IsNull()) << url;
    EXPECT_THAT(loaded.Await(), FieldsAre(false, IsNull())) << url;
  }
}

TEST_F(WebUtilities, ABundleIsGivenWholeOrNotAtAll) {
  // Each file is a line with its size and name, followed at once by that many bytes. The s suffix
  // keeps the zero byte inside the string, and the literal is split because \0 followed by the
  // digit 0 would be read as one octal escape.
  const std::string bytes = "ZEFARO BUNDLE 1\n3 a b.txt\nx\n\0"s + "0 empty\n";
  Answer<std::shared_ptr<const AssetBundle>> got;
  web().GetAssetBundle(server.Serve("/bundle", bytes), got);
  ASSERT_TRUE(got.Await());
  EXPECT_THAT(got.Await()->files(), ElementsAre(Pair("a b.txt", "x\n\0"s), Pair("empty", "")));

  auto urls = BadUrls(bytes);
  // Each tail follows two good files, so a reader that kept what it had so far would be caught.
  // They are a size of 9 with 3 bytes left, a negative size, one too large for 64 bits, a missing
  // name and a line without its end.
  for (const char* broken : {"9 short\nabc", "-1 negative\n", "99999999999999999999 huge\n", "0\n", "0 unended"}) {
    // The list grows with each round, so its size gives every broken bundle a path of its own.
    urls.push_back(server.Serve(fmt::format("/{}", urls.size()), bytes + broken));
  }
  for (const std::string& url : urls) {
    web().GetAssetBundle(url, got);
    EXPECT_THAT(got.Await(), IsNull()) << url;
  }
}

TEST_F(WebUtilities, AClipIsReportedOnlyOnSuccess) {
  const std::string wav = ReadResource("audio/se/click.wav").value();
  // The instance is fetched before counting, so anything made on its first use belongs to the
  // objects at rest.
  web();
  const std::size_t objectsAtRest = LiveObjectCount();
  Answer<const AudioClip*> got;
  for (const std::string& url : BadUrls(wav)) web().GetAudioClip(url, got);
  // The bytes are good but announced in the wrong encoding, which has to count as a failure.
  web().GetAudioClip(server.Serve("/clip", wav), got, AudioEncoding::Ogg);
  // A failed clip calls nobody, so there is no answer to await. The requests are over once the
  // number of live objects is back where it was.
  RunFramesUntil([&] { return LiveObjectCount() == objectsAtRest; });
  EXPECT_FALSE(got.hasCome());

  web().GetAudioClip(server.Url("/clip"), got, AudioEncoding::Wav);
  EXPECT_EQ(got.Await()->length(), AudioClip::Load("audio/se/click")->length());
}

TEST_F(WebUtilities, ATextThatFailsOrNeverComesIsLoggedAndEmpty) {
  Answer<bool, const std::string&> loaded;
  DownloadManager::LoadText(server.Serve("/text", "果汁"), loaded);
  EXPECT_THAT(loaded.Await(), FieldsAre(true, "果汁"));

  for (const auto& [url, error] : {std::pair{server.Serve("/404", "sorry", 404), "404"},
                                   std::pair{server.ServeLate("/late", "too late"), "Timeout"}}) {
    DownloadManager::LoadText(url, loaded);
    EXPECT_THAT(loaded.Await(), FieldsAre(false, ""));
    // Exactly one line is expected in each round, so taking the log must also empty it.
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(error)));
  }
}

TEST_F(WebUtilities, ASceneChangeAbandonsRequestsButNotDownloads) {
  WriteResource("scenes/Other.xml", "<scene/>");
  const std::string url = server.ServeLate("/late", "late");
  Answer<const WebResponse&> abandoned, later;
  Answer<bool, const std::string&> loaded;
  web().Get(url, abandoned);
  DownloadManager::LoadText(url, loaded);
  Single<Scenes>().Load("Other");
  // The scene change needs frames to happen, and the server holds both answers back until Release,
  // so neither request can finish before it.
  Step(2);
  server.Release();

  // Awaiting a newer request and the download gives the abandoned one time to answer, so the last
  // check does not come too early.
  web().Get(url, later);
  EXPECT_EQ(later.Await().body, "late");
  EXPECT_THAT(loaded.Await(), FieldsAre(true, "late"));
  EXPECT_FALSE(abandoned.hasCome());
}

TEST_F(WebUtilities, Base64BecomesValidText) {
  const DownloadManager& manager = DownloadManager::Instance();
  EXPECT_EQ(manager.ConvertBase64String("YWJj"), "abc");
  // The text decodes to the bytes 61 and FF. FF cannot occur in UTF-8 and becomes the replacement
  // character.
  EXPECT_EQ(manager.ConvertBase64String("Yf8="), "a\uFFFD");
  EXPECT_EQ(manager.ConvertBase64String("not base64!"), "");
}

}  // namespace
