#include "platform/loopback_server.h"

#include <stdexcept>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>
#endif

namespace orbilog::test {

namespace {

#ifdef _WIN32
using Socket = SOCKET;
using Length = int;
constexpr int kSendFlags = 0;
void CloseSocket(Socket s) {
  closesocket(s);
}
struct Winsock {
  Winsock() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
  }
};
void StartSockets() {
  // A function-local static, so Winsock starts once however many sockets are made, and from
  // whichever thread comes first.
  static const Winsock winsock;
}
#else
using Socket = int;
using Length = std::size_t;
// Without this flag, sending to a client that has closed would raise SIGPIPE and end the test
// process; with it, send fails and SendAll returns false.
constexpr int kSendFlags = MSG_NOSIGNAL;
void CloseSocket(Socket s) {
  close(s);
}
void StartSockets() {}
#endif

Socket ToSocket(std::intptr_t s) {
  return static_cast<Socket>(s);
}

sockaddr_in Loopback(std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

sockaddr* AsAddress(sockaddr_in& address) {
  return reinterpret_cast<sockaddr*>(&address);
}

// A socket bound to 127.0.0.1 on a port the system picks, and that port.
Socket BoundSocket(std::uint16_t& port) {
  StartSockets();
  const Socket s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  // Port 0 lets the system choose; getsockname then overwrites address with the port it chose.
  if (bind(s, AsAddress(address), size) != 0 || getsockname(s, AsAddress(address), &size) != 0) {
    CloseSocket(s);
    throw std::runtime_error("no port on 127.0.0.1");
  }
  port = ntohs(address.sin_port);
  return s;
}

bool SendAll(Socket s, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // send may take only part: if it takes 4 of 10 bytes, the next call starts at offset 4 with 6
    // left.
    const auto n =
        send(s, bytes.data() + sent, static_cast<Length>(bytes.size() - sent), kSendFlags);
    if (n <= 0)
      return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// The request up to its blank line, or what came before the client
// stopped sending.
std::string ReadRequest(Socket s) {
  std::string request;
  char buffer[4096];
  // Searches all that has arrived, so a blank line split between two reads is still found.
  while (request.find("\r\n\r\n") == std::string::npos) {
    const auto n = recv(s, buffer, static_cast<Length>(sizeof buffer), 0);
    if (n <= 0)
      break;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  return request;
}

std::string PathOf(const std::string& request) {
  // With no space in the request, npos + 1 wraps to 0 and the whole text becomes the target; an
  // empty request gives an empty path.
  const std::size_t start = request.find(' ') + 1;
  std::string target = request.substr(start, request.find(' ', start) - start);
  if (target.rfind("http://", 0) == 0) {
    const std::size_t slash = target.find('/', 7);
    target = slash == std::string::npos ? "/" : target.substr(slash);
  }
  return target;
}

void WaitForClose(Socket s) {
  char buffer[256];
  while (recv(s, buffer, static_cast<Length>(sizeof buffer), 0) > 0) {
  }
}

}  // namespace

// The head ends after its last header line, without the blank line, which LoopbackServer::answer
// adds. Each line in headers must therefore end in "\r\n".
Reply Answer(std::string status, std::string headers, std::string body, bool withLength) {
  std::string head = "HTTP/1.1 " + status + "\r\n" + headers;
  if (withLength)
    head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  return Reply{head, std::move(body)};
}

LoopbackServer::LoopbackServer(std::map<std::string, Route> routes) : routes_(std::move(routes)) {
  const Socket s = BoundSocket(port_);
  listener_ = static_cast<std::intptr_t>(s);
  if (listen(s, 16) != 0) {
    // The destructor doesn't run for a constructor that throws, so the socket is closed here.
    CloseSocket(s);
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
  // Set before the connection is made, so that serve sees it once accept returns.
  stopping_ = true;
  Listening(port_);  // wakes the accept
  thread_.join();
  CloseSocket(ToSocket(listener_));
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackServer::serve() {
  while (!stopping_) {
    const Socket connection = accept(ToSocket(listener_), nullptr, nullptr);
    // Checked again because the connection may be the destructor's own, which must be neither
    // recorded nor answered.
    if (stopping_) {
      CloseSocket(connection);
      break;
    }
    answer(static_cast<std::intptr_t>(connection));
    CloseSocket(connection);
  }
}

void LoopbackServer::answer(std::intptr_t connection) {
  const Socket s = ToSocket(connection);
  // Nothing here waits for the client for long, whatever it does.
#ifdef _WIN32
  const DWORD limit = 10000;
  // Windows takes the limit in milliseconds, POSIX as a timeval; both are ten seconds. A recv that
  // times out ends ReadRequest or WaitForClose.
  setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&limit), sizeof limit);
#else
  const timeval limit{10, 0};
  setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
#endif
  const std::string request = ReadRequest(s);
  {
    // Held only for the append, so requests() isn't blocked while a reply stalls or repeats. The
    // request is recorded before any reply is sent, so a client that has its reply will find it
    // there.
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
  }
  const auto route = routes_.find(PathOf(request));
  const Reply reply =
      route != routes_.end() ? route->second(request) : Answer("404 Not Found", "", "no such page");
  const std::string head = reply.Head.empty() ? "" : reply.Head + "Connection: close\r\n\r\n";
  if (!SendAll(s, head + reply.Body))
    return;
  if (reply.Then == Reply::After::Stall)
    WaitForClose(s);
  if (reply.Then == Reply::After::Repeat) {
    while (SendAll(s, reply.Body)) {
    }
  }
#ifndef _WIN32
  shutdown(s, SHUT_WR);
#endif
}

std::uint16_t UnusedPort() {
  std::uint16_t port = 0;
  CloseSocket(BoundSocket(port));
  return port;
}

// This makes a real connection: a running LoopbackServer sees it as a client that sends nothing,
// and records an empty request.
bool Listening(std::uint16_t port) {
  StartSockets();
  const Socket s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = Loopback(port);
  const bool connected = connect(s, AsAddress(address), sizeof address) == 0;
  CloseSocket(s);
  return connected;
}

}  // namespace orbilog::test
