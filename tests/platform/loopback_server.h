// A small HTTP server on 127.0.0.1 for the HTTP client's tests: each path
// answers with bytes the test writes out itself, so that a test can send
// what no proper server would (a body cut short, a stall, no end).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orbilog::test {

struct Reply {
  // What is sent first: the status line, the headers and the blank line
  // (Connection: close is added), then the body; an empty Head sends no
  // head at all.
  std::string Head;
  std::string Body;
  // After the body: close; stay silent until the client gives up; or send
  // the body again and again until the client gives up.
  enum class After { Close, Stall, Repeat } Then = After::Close;
};

// "HTTP/1.1 STATUS\r\n" + headers + "Content-Length" of body where asked.
Reply Answer(std::string status, std::string headers, std::string body, bool withLength = true);

class LoopbackServer {
 public:
  using Route = std::function<Reply(const std::string& request)>;

  // Answers path (the request target with any "http://host:port" of a
  // proxy request taken off); a path without a route gets a 404.
  explicit LoopbackServer(std::map<std::string, Route> routes);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::uint16_t port() const { return port_; }
  std::string url(const std::string& path) const;
  // Each request as it arrived, up to its blank line.
  std::vector<std::string> requests() const;

 private:
  void serve();
  void answer(std::intptr_t connection);

  std::map<std::string, Route> routes_;
  std::intptr_t listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

// A port on 127.0.0.1 that nothing listens on: bound, then let go.
std::uint16_t UnusedPort();

// Whether something accepts connections on the port of 127.0.0.1.
bool Listening(std::uint16_t port);

}  // namespace orbilog::test
