/*
 * Performs one web request from start to end on the calling thread and turns every standard
 * exception into the `error` of the response. `Transfer` builds an `Exchange`, which sets up a
 * libcurl easy handle, puts it in a multi handle of its own and pumps that until the transfer ends
 * or a stop is asked for. Meanwhile libcurl calls back into the same object to hand over received
 * bytes and to fetch the body to send. A download goes through a `PartialFile`, which replaces the
 * target only after success.
 */
#include "engine/net/Transfer.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "engine/core/Error.h"
#include "engine/net/Curl.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 10;

// The deleters are function pointers found at run time, so each handle stores its own. `Result` is
// there because the clean-up of a multi handle returns a code.
template <class T, class Result = void>
using Owned = std::unique_ptr<T, Result (*)(T*)>;

/// A file beside the target, which takes the target's place only when it is whole.
class PartialFile {
 public:
  // The thread's id keeps simultaneous downloads to one target apart: `a.zip` on thread 42 is
  // written to `a.zip.42.part`. Being in the target's directory, it can be renamed over the target
  // in one step.
  explicit PartialFile(const std::filesystem::path& target)
      : target(target), path(fmt::format("{}.{}.part", target.string(), gettid())) {
    // A directory that cannot be made shows up as a file that cannot be opened.
    std::error_code reportedBelow;
    std::filesystem::create_directories(target.parent_path(), reportedBelow);
    stream.open(path, std::ios::binary);
    Check(stream.is_open());
  }

  // After a successful `Finish` nothing is left under this name; otherwise the incomplete file
  // goes.
  ~PartialFile() {
    std::error_code alreadyGone;
    std::filesystem::remove(path, alreadyGone);
  }

  void Write(std::string_view bytes) { Check(stream.write(bytes.data(), std::ssize(bytes)).good()); }

  void Finish() {
    // Closing writes out what is still buffered, so the stream is checked only afterwards; a full
    // disk may show itself here first.
    stream.close();
    Check(stream.good() && std::rename(path.c_str(), target.c_str()) == 0);
  }

 private:
  void Check(bool isWritten) const {
    if (!isWritten) throw Error("Cannot write " + target.string());
  }

  std::filesystem::path target;
  std::filesystem::path path;
  std::ofstream stream;
};

/// One request and its answer. Whatever keeps a whole answer from arriving is thrown.
class Exchange {
 public:
  // Keeps references to the request and the progress, so both must outlive it. The handle joins
  // the multi handle last, once all its options are set.
  Exchange(const WebRequest& request, std::atomic<float>& progress) : request(request), progress(progress) {
    if (!easy || !multi) throw Error("Cannot start a web request");
    if (!request.file.empty()) file.emplace(request.file);
    Configure();
    if (request.method == WebRequest::Method::Post) AttachForm();
    if (request.method == WebRequest::Method::Put) AttachBody();
    curl.multiAddHandle(multi.get(), easy.get());
  }

  // The easy handle must leave the multi handle before the members clean either of them up.
  ~Exchange() { curl.multiRemoveHandle(multi.get(), easy.get()); }

  WebResponse Run(const std::stop_token& stop) {
    const CURLcode result = Pump(stop);
    // Comes first because libcurl itself knows only that the write callback failed, while
    // `failure` holds the real reason.
    if (failure) std::rethrow_exception(failure);
    if (result != CURLE_OK) throw Error(curl.easyStrerror(result));

    long status = 0;
    curl.easyGetinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (response.isHttpError()) response.error = fmt::format("HTTP error {}", status);
    // A 404 sets `error` above, so its page never replaces the target. If the renaming fails, the
    // exception discards this response, and the caller gets status 0 with the message.
    if (file && response.ok()) file->Finish();
    progress = 1;
    return std::move(response);
  }

 private:
  // The libcurl function is variadic and converts nothing, so `value` must have exactly the type
  // that the option expects: hence `1L` and the casts to `long` and `curl_off_t`.
  void Set(CURLoption option, auto value) {
    if (const CURLcode result = curl.easySetopt(easy.get(), option, value)) throw Error(curl.easyStrerror(result));
  }

  void Configure() {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    // 2.5 seconds become 2500; libcurl takes 0 as no limit.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
    // Keeps libcurl from using signals for timeouts, which do not suit a program with several
    // threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // cancelling must not wait for a name look-up
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &OnReceive);
  }

  void AttachForm() {
    form.reset(curl.mimeInit(easy.get()));
    for (const FormSection& section : request.form) {
      curl_mimepart* part = curl.mimeAddpart(form.get());
      curl.mimeName(part, section.name.c_str());
      // libcurl copies names and data here, so the sections need not be kept for its sake.
      curl.mimeData(part, section.data.data(), section.data.size());
      if (!section.fileName.empty()) curl.mimeFilename(part, section.fileName.c_str());
      if (!section.contentType.empty()) curl.mimeType(part, OneLine(section.contentType).c_str());
    }
    Set(CURLOPT_MIMEPOST, form.get());
  }

  void AttachBody() {
    // With an empty type nothing follows the colon, which tells libcurl to leave the header out.
    // The list itself is not copied, so `headers` keeps it until the easy handle is gone.
    headers.reset(curl.slistAppend(nullptr, ("Content-Type: " + OneLine(request.contentType)).c_str()));
    Set(CURLOPT_HTTPHEADER, headers.get());
    Set(CURLOPT_UPLOAD, 1L);
    Set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    Set(CURLOPT_READDATA, this);
    Set(CURLOPT_READFUNCTION, &OnSend);
    Set(CURLOPT_SEEKDATA, this);
    Set(CURLOPT_SEEKFUNCTION, &OnRewind);
  }

  /// A line break in a header's value would start another header.
  static const std::string& OneLine(const std::string& value) {
    if (value.find_first_of("\r\n") != value.npos) throw Error("A content type holds a line break");
    return value;
  }

  CURLcode Pump(const std::stop_token& stop) {
    constexpr int kLongestSleepMillis = 1000;
    // Interrupts a sleeping poll. A wake-up that comes between the test of the loop and the poll
    // is not lost: it ends the next poll at once.
    const std::stop_callback wake(stop, [this] { curl.multiWakeup(multi.get()); });
    while (!stop.stop_requested()) {
      int count = 0;
      if (const CURLMcode result = curl.multiPerform(multi.get(), &count)) throw Error(curl.multiStrerror(result));
      // Only one handle is in the multi handle, so the first message is the end of this transfer.
      if (const CURLMsg* end = curl.multiInfoRead(multi.get(), &count)) return end->data.result;
      curl.multiPoll(multi.get(), nullptr, 0, kLongestSleepMillis, nullptr);
    }
    throw Error("The request was cancelled");
  }

  void Receive(std::string_view bytes) {
    received += bytes.size();
    // Tested before anything is stored, so no more than `sizeLimit` bytes are ever kept; exactly
    // that many still pass.
    if (received > request.sizeLimit) throw Error(fmt::format("The answer is over {} bytes long", request.sizeLimit));
    if (file) {
      file->Write(bytes);
    } else {
      response.body += bytes;
    }
    curl_off_t length = 0;
    curl.easyGetinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // The length is -1 while unknown, which leaves the progress alone. 512 bytes of 2048 give
    // 0.25.
    if (length > 0) progress = static_cast<float>(received) / static_cast<float>(length);
  }

  static std::size_t OnReceive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& exchange = *static_cast<Exchange*>(self);
    try {
      exchange.Receive({bytes, count});
      return count;
    } catch (...) {
      exchange.failure = std::current_exception();  // it must not pass through libcurl
      return CURL_WRITEFUNC_ERROR;
    }
  }

  static std::size_t OnSend(char* bytes, std::size_t, std::size_t room, void* self) {
    auto& exchange = *static_cast<Exchange*>(self);
    // A body of 10 bytes with room for 4 goes out as 4, 4 and 2. At its end `copy` returns 0,
    // which libcurl reads as the end of the data.
    const std::size_t count = exchange.request.body.copy(bytes, room, exchange.sent);
    exchange.sent += count;
    return count;
  }

  /// After a redirect the body is sent again.
  static int OnRewind(void* self, curl_off_t offset, int) {
    static_cast<Exchange*>(self)->sent = static_cast<std::size_t>(offset);
    return CURL_SEEKFUNC_OK;
  }

  // Must stay the first member, since the initializers below call through it. Members end in
  // reverse order: first the handles, then the form and headers they point to, and last the
  // partial file.
  const Curl& curl = Curl::Load();
  const WebRequest& request;
  std::atomic<float>& progress;
  WebResponse response;
  std::optional<PartialFile> file;
  std::size_t sent = 0;
  std::size_t received = 0;
  std::exception_ptr failure;
  Owned<curl_slist> headers{nullptr, curl.slistFreeAll};
  Owned<curl_mime> form{nullptr, curl.mimeFree};
  Owned<CURL> easy{curl.easyInit(), curl.easyCleanup};
  Owned<CURLM, CURLMcode> multi{curl.multiInit(), curl.multiCleanup};
};

}  // namespace

WebResponse Transfer(const WebRequest& request, std::stop_token stop, std::atomic<float>& progress) {
  try {
    return Exchange(request, progress).Run(stop);
  } catch (const std::exception& failure) {
    return {.error = failure.what()};
  }
}

}  // namespace engine
