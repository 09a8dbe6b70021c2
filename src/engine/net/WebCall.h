#pragma once

#include <atomic>
#include <future>
#include <stop_token>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"

namespace engine {

/// A request under way on a thread of its own. It is abandoned when this object ends, as with its routine:
///
///     const WebResponse response = co_await WebCall(WebRequest::Get(url));
class WebCall final : public Object, public Wait {
 public:
  explicit WebCall(WebRequest request);
  ~WebCall() override;

  /// Sends a request without a routine. `done` runs in a later frame; once its owner is gone the request is abandoned.
  static Ref<WebCall> Send(WebRequest request, Callback<const WebResponse&> done);

  /// How much of the answer has come, from 0 to 1; it stays 0 while the length is unknown.
  float progress() const { return mProgress; }
  /// Ends the request soon, with a network error.
  void Cancel() { stop.request_stop(); }

  bool IsOver() override;
  /// The response, which can be taken once.
  WebResponse await_resume() { return response.get(); }

 private:
  std::stop_source stop;
  std::atomic<float> mProgress = 0;
  std::future<WebResponse> response;  // last, since it waits for the thread that uses the others
};

}  // namespace engine
