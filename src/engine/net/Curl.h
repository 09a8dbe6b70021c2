#pragma once

#include <curl/curl.h>

namespace engine {

/// The functions of libcurl. It is loaded at the first web request, because with the thirty libraries that it needs
/// it would slow every start, and most runs make no request.
class Curl {
  /// Turns into a pointer to whichever function it was found as.
  struct Symbol {
    template <class Function>
    operator Function*() const {
      return reinterpret_cast<Function*>(address);
    }

    void* address;
  };

  static Symbol Find(const char* name);

 public:
  /// Throws when the library is not installed. Any thread may call it.
  static const Curl& Load();

  decltype(&curl_easy_cleanup) easyCleanup = Find("curl_easy_cleanup");
  decltype(&curl_easy_getinfo) easyGetinfo = Find("curl_easy_getinfo");
  decltype(&curl_easy_init) easyInit = Find("curl_easy_init");
  decltype(&curl_easy_setopt) easySetopt = Find("curl_easy_setopt");
  decltype(&curl_easy_strerror) easyStrerror = Find("curl_easy_strerror");
  decltype(&curl_global_init) globalInit = Find("curl_global_init");
  decltype(&curl_mime_addpart) mimeAddpart = Find("curl_mime_addpart");
  decltype(&curl_mime_data) mimeData = Find("curl_mime_data");
  decltype(&curl_mime_filename) mimeFilename = Find("curl_mime_filename");
  decltype(&curl_mime_free) mimeFree = Find("curl_mime_free");
  decltype(&curl_mime_init) mimeInit = Find("curl_mime_init");
  decltype(&curl_mime_name) mimeName = Find("curl_mime_name");
  decltype(&curl_mime_type) mimeType = Find("curl_mime_type");
  decltype(&curl_multi_add_handle) multiAddHandle = Find("curl_multi_add_handle");
  decltype(&curl_multi_cleanup) multiCleanup = Find("curl_multi_cleanup");
  decltype(&curl_multi_info_read) multiInfoRead = Find("curl_multi_info_read");
  decltype(&curl_multi_init) multiInit = Find("curl_multi_init");
  decltype(&curl_multi_perform) multiPerform = Find("curl_multi_perform");
  decltype(&curl_multi_poll) multiPoll = Find("curl_multi_poll");
  decltype(&curl_multi_remove_handle) multiRemoveHandle = Find("curl_multi_remove_handle");
  decltype(&curl_multi_strerror) multiStrerror = Find("curl_multi_strerror");
  decltype(&curl_multi_wakeup) multiWakeup = Find("curl_multi_wakeup");
  decltype(&curl_slist_append) slistAppend = Find("curl_slist_append");
  decltype(&curl_slist_free_all) slistFreeAll = Find("curl_slist_free_all");
};

}  // namespace engine
