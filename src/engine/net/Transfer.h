#pragma once

#include <atomic>
#include <stop_token>

#include "engine/net/WebRequest.h"

namespace engine {

/// Carries a request out on the calling thread, which it blocks until the end or until `stop` is asked for.
WebResponse Transfer(const WebRequest& request, std::stop_token stop, std::atomic<float>& progress);

}  // namespace engine
