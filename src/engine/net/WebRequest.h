#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// One section of a multipart form; with a `fileName` it is sent as a file.
struct FormSection {
  std::string name;
  std::string data;
  std::string fileName;
  std::string contentType;
};

/// What to ask of a server. Only http and https are spoken, after a redirect too.
class WebRequest {
 public:
  enum class Method { Get, Post, Put };

  static constexpr std::size_t kMemoryLimit = std::size_t{32} << 20;
  static constexpr std::size_t kFileLimit = std::size_t{1} << 30;

  static WebRequest Get(std::string url);
  /// The body goes to `file`, which is replaced only by a whole and successful answer.
  static WebRequest Download(std::string url, std::filesystem::path file);
  static WebRequest PostForm(std::string url, std::vector<FormSection> form);
  /// An empty `contentType` sends none.
  static WebRequest Put(std::string url, std::string body, std::string contentType);

  Method method;
  std::string url;
  std::vector<FormSection> form;
  std::string body;
  std::string contentType;
  std::filesystem::path file;
  /// Seconds of the wall clock for all of it; 0 is no limit.
  float timeout = 0;
  /// A body of more bytes than this fails the request.
  std::size_t sizeLimit = kMemoryLimit;

 private:
  WebRequest(Method method, std::string url) : method(method), url(std::move(url)) {}
};

/// How a request ended.
struct WebResponse {
  bool ok() const { return error.empty(); }
  /// The server answered with an error status.
  bool isHttpError() const { return status >= 400; }
  /// No whole answer came, or it could not be kept.
  bool isNetworkError() const { return !ok() && !isHttpError(); }

  /// 0 after a network error.
  int status = 0;
  /// Text or bytes; empty for a download.
  std::string body;
  std::string error;
};

}  // namespace engine
