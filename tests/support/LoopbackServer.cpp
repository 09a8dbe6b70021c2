/*
 * Answers HTTP on the loopback address from a table of paths that the test fills, and records what
 * was asked. The listener has a thread of its own while the test changes the table from another,
 * so one mutex guards both the answers and the record. RunFramesUntil keeps the engine running
 * while a test waits for the exchange.
 */
#include "support/LoopbackServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include "engine/core/Runtime.h"

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kBytes = "application/octet-stream";

}  // namespace

struct LoopbackServer::State {
  using Answer = std::function<void(httplib::Response&)>;

  void Handle(const httplib::Request& request, httplib::Response& response) {
    Request seen{request.method, request.path, request.get_header_value("Content-Type"), request.body};
    for (const auto& [name, section] : request.files) {
      seen.form[name] = section.filename + "|" + section.content_type + "|" + section.content;
    }
    // The lock is held while the answer fills in the response. A body in halves is written after
    // Handle returns, so one that blocks does not hold the mutex.
    const std::lock_guard lock(mutex);
    requests.push_back(std::move(seen));
    const auto answer = answers.find(request.path);
    // Set before the answer runs, so that Serve's own status or a redirect's 307 can replace the
    // 200.
    response.status = answer == answers.end() ? 404 : 200;
    if (answer != answers.end()) answer->second(response);
  }

  void Add(const std::string& path, Answer answer) {
    const std::lock_guard lock(mutex);
    answers[path] = std::move(answer);
  }

  /// The second half is sent only if `goOn`, which may block, says so.
  void AddInHalves(const std::string& path, std::string body, std::function<bool()> goOn) {
    Add(path, [=](httplib::Response& response) {
      response.set_content_provider(body.size(), kBytes, [=](std::size_t, std::size_t, httplib::DataSink& sink) {
        // The full length is announced first, so a client can tell a broken body is short: of 5
        // bytes it gets 2, and the other 3 never come.
        const std::size_t half = body.size() / 2;
        return sink.write(body.data(), half) && goOn() && sink.write(body.data() + half, body.size() - half);
      });
    });
  }

  httplib::Server server;
  int port = 0;
  std::thread listener;
  std::atomic<bool> isReleased = false;
  std::mutex mutex;
  std::map<std::string, Answer> answers;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
  // Keeps clients that honour this variable, such as libcurl, from sending loopback requests to a
  // proxy.
  setenv("no_proxy", kHost, 1);
  const httplib::Server::Handler handle = std::bind_front(&State::Handle, state.get());
  state->server.Get(".*", handle).Post(".*", handle).Put(".*", handle);
  state->port = state->server.bind_to_any_port(kHost);
  if (state->port < 0) throw std::runtime_error("cannot listen on the loopback address");
  state->listener = std::thread([this] { state->server.listen_after_bind(); });
  // A server that is told to stop before it runs never does.
  while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // An answer still waiting for Release would keep its worker busy, and the join would never
  // return.
  Release();
  state->server.stop();
  state->listener.join();
}

std::string LoopbackServer::Serve(const std::string& path, std::string body, int status) {
  state->Add(path, [=](httplib::Response& response) {
    response.status = status;
    response.set_content(body, kBytes);
  });
  return Url(path);
}

std::string LoopbackServer::Redirect(const std::string& path, std::string location) {
  state->Add(path, [=](httplib::Response& response) { response.set_redirect(location, 307); });
  return Url(path);
}

std::string LoopbackServer::ServeLate(const std::string& path, std::string body) {
  state->AddInHalves(path, std::move(body), [this] {
    // Returns at once if Release came first. The flag is never cleared, so bodies asked for later
    // do not wait either.
    state->isReleased.wait(false);
    return true;
  });
  return Url(path);
}

std::string LoopbackServer::ServeBroken(const std::string& path, std::string body) {
  state->AddInHalves(path, std::move(body), [] { return false; });
  return Url(path);
}

void LoopbackServer::Release() {
  state->isReleased = true;
  state->isReleased.notify_all();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("http://{}:{}{}", kHost, state->port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
  const std::lock_guard lock(state->mutex);
  return state->requests;
}

void RunFramesUntil(const std::function<bool()>& isDone) {
  // With at least 1 ms of sleep a frame, this allows no less than 30 s of real time, and 500 s of
  // game time.
  constexpr int kMostFrames = 30000;
  for (int frame = 0; !isDone(); ++frame) {
    if (frame == kMostFrames) throw std::runtime_error("the network never answered");
    engine::Runtime::Current().RunFrame(1 / 60.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
