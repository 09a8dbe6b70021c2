/*
 * Sends requests to a server on the loopback interface and checks what WebCall reports and what a
 * download leaves on disk. The fixture keeps a single answer: Begin clears it and sends a request
 * whose listener fills it, Finish runs frames until it is there, and Ask does both in turn. Two
 * tests go through Fetcher, whose coroutine awaits the call, to cover waiting and the end of an
 * owner.
 */
#include "engine/net/WebCall.h"

#include <fstream>

#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class Fetcher final : public Behaviour {
 public:
  // The body is written after the await, so the string must outlive the routine, and it stays
  // untouched if the routine ends while it waits.
  Routine Fetch(std::string url, std::string* body) { *body = (co_await WebCall(WebRequest::Get(url))).body; }
};

class Web : public EngineTest {
 protected:
  Ref<WebCall> Begin(WebRequest request) {
    // Finish takes any stored answer for the current one, so without this a second Ask would
    // return the first result at once.
    answer.reset();
    return WebCall::Send(std::move(request), {kNoOwner, [this](const WebResponse& response) { answer = response; }});
  }

  WebResponse Finish() {
    RunFramesUntil([&] { return answer.has_value(); });
    return *answer;
  }

  WebResponse Ask(WebRequest request) {
    Begin(std::move(request));
    return Finish();
  }

  Fetcher& NewFetcher() { return Build("<object name='fetcher'/>").Add<Fetcher>(); }

  LoopbackServer server;
  std::optional<WebResponse> answer;
};

TEST_F(Web, AnAnswerArrivesWholeThroughARedirect) {
  // The s suffix keeps the zero byte, which a plain literal would end at, so the body is 3 +
  // 200,000 bytes long.
  const std::string bytes = "a\0b"s + std::string(200'000, 'x');
  const WebResponse response = Ask(WebRequest::Get(server.Redirect("/old", server.Serve("/new", bytes))));
  EXPECT_TRUE(response.ok()) << response.error;
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, bytes);
}

TEST_F(Web, AnErrorStatusIsToldFromNoAnswer) {
  const WebResponse refused = Ask(WebRequest::Get(server.Serve("/busy", "later", 503)));
  EXPECT_TRUE(refused.isHttpError() && !refused.isNetworkError() && !refused.ok());
  EXPECT_EQ(refused.body, "later");

  for (const std::string& url : {LoopbackServer::DeadUrl(), server.ServeBroken("/cut", "0123456789"),
                                 server.Redirect("/loop", "/loop"), "not an address"s, ""s}) {
    const WebResponse response = Ask(WebRequest::Get(url));
    EXPECT_TRUE(response.isNetworkError()) << url;
    EXPECT_EQ(response.body, "") << url;
  }
}

TEST_F(Web, OnlyHttpIsSpokenEvenAfterARedirect) {
  for (const std::string& url : {"file:///etc/passwd"s, server.Redirect("/file", "file:///etc/passwd"),
                                 server.Redirect("/ftp", "ftp://127.0.0.1:1/")}) {
    EXPECT_EQ(Ask(WebRequest::Get(url)).error, "Unsupported protocol") << url;
  }
}

TEST_F(Web, AnAnswerOverTheSizeLimitFails) {
  WebRequest request = WebRequest::Get(server.Serve("/big", std::string(1000, 'x')));
  request.sizeLimit = 1000;
  EXPECT_TRUE(Ask(request).ok());
  request.sizeLimit = 999;
  EXPECT_THAT(Ask(request).error, HasSubstr("over 999 bytes"));
}

TEST_F(Web, AStalledAnswerShowsItsProgressAndCanBeCancelledOrTimedOut) {
  WebRequest request = WebRequest::Get(server.ServeLate("/late", "0123456789"));
  const Ref<WebCall> call = Begin(request);
  RunFramesUntil([&] { return call->progress() == 0.5f; });
  call->Cancel();
  // Cancelling still calls the listener, with an error; Finish would otherwise wait for an answer
  // that never comes.
  EXPECT_THAT(Finish().error, HasSubstr("cancelled"));

  request.timeout = 0.05f;
  EXPECT_THAT(Ask(request).error, HasSubstr("Timeout"));
}

TEST_F(Web, FormsAndUploadsReachTheServerAsGiven) {
  const std::string url = server.Serve("/in", "");
  // The server notes a field as file name, type and content joined by bars, so a plain field with
  // neither of the first two begins with two bars.
  ASSERT_TRUE(Ask(WebRequest::PostForm(url, {{"name", "桃"}, {"pic", "p\0g"s, "a.png", "image/png"}})).ok());
  ASSERT_TRUE(Ask(WebRequest::Put(server.Redirect("/moved", url), "r\0w"s, "")).ok());
  EXPECT_FALSE(Ask(WebRequest::Put(url, "", "text/plain\r\nCookie: forged")).ok());

  const auto requests = server.requests();
  // The form is the first request, the redirect at /moved the second and the repeated PUT the
  // third; the type with a line break in it must fail before it reaches the server, or there would
  // be a fourth.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_THAT(requests[0].form, ElementsAre(Pair("name", "||桃"), Pair("pic", "a.png|image/png|p\0g"s)));
  EXPECT_EQ(requests[2].method, "PUT");
  EXPECT_EQ(requests[2].body, "r\0w"s);
  EXPECT_EQ(requests[2].contentType, "");
}

TEST_F(Web, OnlyAWholeDownloadReplacesTheFile) {
  const auto file = folder.path() / "downloads" / "level.bin";
  const auto content = [&] { return (std::stringstream() << std::ifstream(file).rdbuf()).str(); };
  ASSERT_TRUE(Ask(WebRequest::Download(server.Serve("/first", "first"), file)).ok());

  for (const std::string& url : {server.Serve("/gone", "sorry", 404), server.ServeBroken("/cut", "0123456789")}) {
    EXPECT_FALSE(Ask(WebRequest::Download(url, file)).ok());
    EXPECT_EQ(content(), "first");
  }
  EXPECT_THAT(Ask(WebRequest::Download(server.Url("/first"), file / "below")).error, HasSubstr("Cannot write"));

  ASSERT_TRUE(Ask(WebRequest::Download(server.Serve("/second", "second"), file)).ok());
  EXPECT_EQ(content(), "second");
  // A single entry shows that the failed downloads left no partial files beside the target.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(Web, ARoutineWaitsForItsAnswerWhileFramesGoOn) {
  std::string late, prompt;
  Fetcher& fetcher = NewFetcher();
  fetcher.StartRoutine(fetcher.Fetch(server.ServeLate("/late", "late"), &late));
  fetcher.StartRoutine(fetcher.Fetch(server.Serve("/prompt", "prompt"), &prompt));
  RunFramesUntil([&] { return prompt == "prompt"; });
  EXPECT_EQ(late, "");
  server.Release();
  RunFramesUntil([&] { return late == "late"; });
}

TEST_F(Web, RequestsEndWithTheirOwnerOrTheRuntime) {
  const std::string url = server.ServeLate("/late", "late");
  std::string body;
  Fetcher& fetcher = NewFetcher();
  fetcher.StartRoutine(fetcher.Fetch(url, &body));
  const Ref<WebCall> owned = WebCall::Send(WebRequest::Get(url), {&fetcher, [&](const WebResponse&) { body = "?"; }});
  const Ref<WebCall> unowned = Begin(WebRequest::Get(url));
  // With all three requests at the server and none answered, the steps below end calls that are
  // truly under way.
  RunFramesUntil([&] { return server.requests().size() == 3; });

  fetcher.object().Destroy();
  Step(2);
  EXPECT_FALSE(owned);
  EXPECT_TRUE(unowned);
  // Destroying the fetcher leaves the call without an owner running; the restart has to end it
  // without calling its listener, or answer would be set.
  Restart();
  EXPECT_FALSE(unowned);
  EXPECT_FALSE(answer);
  EXPECT_EQ(body, "");
}

}  // namespace
