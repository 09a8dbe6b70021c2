/*
 * Builds requests by kind, setting only the fields that kind needs; the others keep the defaults
 * of the class.
 */
#include "engine/net/WebRequest.h"

namespace engine {

WebRequest WebRequest::Get(std::string url) { return {Method::Get, std::move(url)}; }

WebRequest WebRequest::Download(std::string url, std::filesystem::path file) {
  WebRequest request = Get(std::move(url));
  request.file = std::move(file);
  // Bytes that go to disk may be many more than those held in memory: 1 GiB instead of 32 MiB.
  request.sizeLimit = kFileLimit;
  return request;
}

WebRequest WebRequest::PostForm(std::string url, std::vector<FormSection> form) {
  WebRequest request(Method::Post, std::move(url));
  request.form = std::move(form);
  return request;
}

WebRequest WebRequest::Put(std::string url, std::string body, std::string contentType) {
  WebRequest request(Method::Put, std::move(url));
  request.body = std::move(body);
  request.contentType = std::move(contentType);
  return request;
}

}  // namespace engine
