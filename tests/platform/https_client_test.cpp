// The HTTP client over TLS: openssl's own test server, with a certificate
// for 127.0.0.1 made here, trusted for these requests alone. Under wine the
// Windows build starts the host's openssl, which wine runs as it is.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/error.h"
#include "platform/host_system.h"
#include "platform/http_client.h"
#include "platform/http_failure_of.h"
#include "platform/loopback_server.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/windows_text.h"
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace orbilog {
namespace {

namespace fs = std::filesystem;

const std::string kTable = "<satellites>\n</satellites>\n";

#ifdef _WIN32
// wine's drive Z: is the host's root.
const std::string kHostRoot = "Z:";
using Program = HANDLE;
int ProcessNumber() {
  return static_cast<int>(GetCurrentProcessId());
}
bool HostHasOpenssl() {
  return RunningUnderWine() && fs::exists("Z:/usr/bin/openssl");
}

// A host program, in folder (a host path), with its arguments.
Program Start(const std::vector<std::string>& arguments, const std::string& folder) {
  std::string line;
  for (const std::string& argument : arguments)
    line += (line.empty() ? "" : " ") + argument;
  std::wstring command = Widen(line);
  const std::wstring program = Widen(kHostRoot + "/usr/bin/" + arguments.front());
  const std::wstring where = Widen(kHostRoot + folder);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      where.c_str(), &startup, &started)) {
    return nullptr;
  }
  CloseHandle(started.hThread);
  return started.hProcess;
}

// wine runs a host program on its own: its handle neither waits for it nor
// ends it. What it makes is waited for instead (WaitForCertificate), and
// the server ends by itself.
void Finish(Program program) {
  CloseHandle(program);
}
void Stop(Program program) {
  CloseHandle(program);
}
#else
const std::string kHostRoot;
using Program = pid_t;
int ProcessNumber() {
  return static_cast<int>(getpid());
}
bool HostHasOpenssl() {
  return std::system("command -v openssl >/dev/null 2>&1") == 0;
}

Program Start(const std::vector<std::string>& arguments, const std::string& folder) {
  const pid_t child = fork();
  if (child == 0) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    if (chdir(folder.c_str()) == 0)
      execvp(argv[0], argv.data());
    _exit(127);
  }
  return child;
}

void Finish(Program program) {
  waitpid(program, nullptr, 0);
}

void Stop(Program program) {
  kill(program, SIGTERM);
  Finish(program);
}
#endif

// Whether the certificate is written whole before long.
bool WaitForCertificate(const std::string& path) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  do {
    std::ifstream file(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    if (text.find("-----END CERTIFICATE-----") != std::string::npos)
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

class HttpsClientTest : public ::testing::Test {
 protected:
  // Each test serves first: a skipped one starts no server, which would
  // keep its test run waiting until the server ends.
  void Serve() {
#ifndef _WIN32
    setenv("no_proxy", "127.0.0.1", 1);
#endif
    folder_ = "/tmp/orbilog-https-" + std::to_string(ProcessNumber()) + "-" +
              std::to_string(test::UnusedPort());
    fs::create_directories(kHostRoot + folder_);
    std::ofstream(kHostRoot + folder_ + "/satellites.xml", std::ios::binary) << kTable;
    Finish(Start({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                  "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                  folder_ + "/key.pem", "-out", folder_ + "/cert.pem"},
                 folder_));
    ASSERT_TRUE(WaitForCertificate(kHostRoot + folder_ + "/cert.pem"))
        << "openssl req made no certificate";
    port_ = test::UnusedPort();
    // -WWW serves the files of the folder it starts in (on Linux: wine
    // starts a host program in its own folder); it ends by itself
    // after the probe below and the one request, and in any case soon.
    server_ = Start({"timeout", "30", "openssl", "s_server", "-quiet", "-cert",
                     folder_ + "/cert.pem", "-key", folder_ + "/key.pem", "-accept",
                     "127.0.0.1:" + std::to_string(port_), "-naccept", "2", "-WWW"},
                    folder_);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool listening = false;
    while (!(listening = test::Listening(port_)) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(listening) << "openssl s_server did not start";
  }

  void TearDown() override {
    if (server_)
      Stop(server_);
    if (!folder_.empty())
      fs::remove_all(kHostRoot + folder_);
  }

  HttpRequest Request() const {
    HttpRequest request;
    request.Url = "https://127.0.0.1:" + std::to_string(port_) + "/satellites.xml";
    request.StallSeconds = 5;
    return request;
  }

  std::string folder_;  // on the host
  std::uint16_t port_ = 0;
  Program server_{};
};

TEST_F(HttpsClientTest, TrustedCertificateGivesTheBody) {
  if (!HostHasOpenssl())
    GTEST_SKIP() << "no openssl";
  if (RunningUnderWine())
    GTEST_SKIP() << "WinHTTP trusts only the system's store";
  ASSERT_NO_FATAL_FAILURE(Serve());
  HttpRequest request = Request();
  request.TrustedCertificates = folder_ + "/cert.pem";
  const HttpResponse response = HttpGet(request);
  EXPECT_EQ(response.Status, 200);
  EXPECT_EQ(response.Body, kTable);
}

TEST_F(HttpsClientTest, CertificateOutsideTheStoreIsACertificateProblem) {
  if (!HostHasOpenssl())
    GTEST_SKIP() << "no openssl";
  ASSERT_NO_FATAL_FAILURE(Serve());
  const HttpRequest request = Request();
  const std::string failure = test::FailureOf(request);
  if (RunningUnderWine()) {
    // wine's WinHTTP does not get as far as the certificate's problem: it
    // reports a secure channel that could not be set up.
    EXPECT_EQ(failure,
              request.Url + ": the secure connection failed: no TLS session could be set up");
  } else {
    EXPECT_EQ(failure, request.Url + ": certificate problem: self-signed certificate");
  }
}

}  // namespace
}  // namespace orbilog
