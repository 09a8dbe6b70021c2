/*
 * Opens libcurl on first use and looks its functions up by name; constructing the single `Curl`
 * runs every look-up, so one missing function makes `Load` throw.
 */
#include "engine/net/Curl.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/core/Error.h"

namespace engine {

const Curl& Curl::Load() {
  static const Curl kCurl;
  [[maybe_unused]] static const CURLcode kStartedOnce = kCurl.globalInit(CURL_GLOBAL_DEFAULT);
  return kCurl;
}

Curl::Symbol Curl::Find(const char* name) {
  constexpr char kFile[] = "libcurl.so.4";
  // Opened once; a failure is kept as null, so later look-ups throw too.
  static void* const kLibrary = dlopen(kFile, RTLD_LAZY);
  void* address = kLibrary ? dlsym(kLibrary, name) : nullptr;
  if (!address) throw Error(fmt::format("Cannot load {} from {}", name, kFile));
  return {address};
}

}  // namespace engine
