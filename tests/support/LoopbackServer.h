#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A web server on this machine, for one test. A path that was given no answer gets 404.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
    /// The sections of a multipart form by name, each as "file name|content type|data".
    std::map<std::string, std::string> form;
  };

  LoopbackServer();
  ~LoopbackServer();

  /// Each of these sets the answer to any method at `path`, and gives the path's address.
  std::string Serve(const std::string& path, std::string body, int status = 200);
  std::string Redirect(const std::string& path, std::string location);
  /// Sends the first half of the body, and the rest only after `Release`.
  std::string ServeLate(const std::string& path, std::string body);
  /// Sends the first half of the body, and hangs up.
  std::string ServeBroken(const std::string& path, std::string body);
  void Release();

  std::string Url(const std::string& path) const;
  /// An address at which nobody answers.
  static std::string DeadUrl() { return "http://127.0.0.1:1/"; }
  std::vector<Request> requests() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// Runs frames until `isDone`, leaving real time between them for the network. The test fails if that never comes.
void RunFramesUntil(const std::function<bool()>& isDone);
