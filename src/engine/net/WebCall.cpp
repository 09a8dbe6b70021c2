#include "engine/net/WebCall.h"

#include <list>

#include "engine/core/Runtime.h"
#include "engine/net/Transfer.h"

namespace engine {
namespace {

/// Keeps the calls that no routine waits for, and hands their answers over at the start of a frame.
class PendingCalls final : public Object {
 public:
  PendingCalls() { Runtime::Current().Join(Phase::FrameStart, {this, &PendingCalls::Deliver}); }

  WebCall& Add(WebRequest request, Callback<const WebResponse&> done) {
    return entries.emplace_back(std::move(request), std::move(done)).call;
  }

 private:
  struct Entry {
    Entry(WebRequest request, Callback<const WebResponse&> done) : call(std::move(request)), done(std::move(done)) {}
    bool isAbandoned() const { return done.owner() != Handle{} && !done; }

    WebCall call;
    Callback<const WebResponse&> done;
  };

  void Deliver() {
    // Counted beforehand, so that a request sent by a callback waits for the next frame.
    auto entry = entries.begin();
    for (std::size_t left = entries.size(); left > 0; --left) {
      const bool isOver = entry->call.IsOver();
      if (isOver) Guarded([&] { entry->done(entry->call.await_resume()); });
      entry = isOver || entry->isAbandoned() ? entries.erase(entry) : std::next(entry);
    }
  }

  std::list<Entry> entries;
};

}  // namespace

WebCall::WebCall(WebRequest request)
    : response(std::async(std::launch::async, Transfer, std::move(request), stop.get_token(), std::ref(mProgress))) {}

WebCall::~WebCall() { Cancel(); }

Ref<WebCall> WebCall::Send(WebRequest request, Callback<const WebResponse&> done) {
  return Single<PendingCalls>().Add(std::move(request), std::move(done));
}

bool WebCall::IsOver() {
  return !response.valid() || response.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace engine
