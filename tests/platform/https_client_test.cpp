// The HTTP client over TLS: openssl's own test server, with a certificate
// for 127.0.0.1 made here, trusted for these requests alone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/error.h"
#include "platform/http_client.h"
#include "platform/http_failure_of.h"
#include "platform/loopback_server.h"

namespace orbilog {
namespace {

namespace fs = std::filesystem;

const std::string kTable = "<satellites>\n</satellites>\n";

class HttpsClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v openssl >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "no openssl";
    setenv("no_proxy", "127.0.0.1", 1);
    folder_ = fs::temp_directory_path() / ("orbilog-https-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    std::ofstream(folder_ / "satellites.xml", std::ios::binary) << kTable;
    const std::string make =
        "cd '" + folder_.string() +
        "' && openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
        " -addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out cert.pem"
        " >/dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0);
    port_ = test::UnusedPort();
    server_ = fork();
    ASSERT_GE(server_, 0);
    if (server_ == 0) {
      // -WWW serves the files of the folder it starts in.
      if (chdir(folder_.c_str()) == 0) {
        const std::string accept = "127.0.0.1:" + std::to_string(port_);
        execlp("openssl", "openssl", "s_server", "-quiet", "-cert", "cert.pem", "-key", "key.pem",
               "-accept", accept.c_str(), "-WWW", static_cast<char*>(nullptr));
      }
      _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!test::Listening(port_) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(test::Listening(port_)) << "openssl s_server did not start";
  }

  void TearDown() override {
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
    if (!folder_.empty())
      fs::remove_all(folder_);
  }

  HttpRequest Request() const {
    HttpRequest request;
    request.Url = "https://127.0.0.1:" + std::to_string(port_) + "/satellites.xml";
    request.StallSeconds = 5;
    return request;
  }

  fs::path folder_;
  std::uint16_t port_ = 0;
  pid_t server_ = -1;
};

TEST_F(HttpsClientTest, TrustedCertificateGivesTheBody) {
  HttpRequest request = Request();
  request.TrustedCertificates = (folder_ / "cert.pem").string();
  const HttpResponse response = HttpGet(request);
  EXPECT_EQ(response.Status, 200);
  EXPECT_EQ(response.Body, kTable);
}

TEST_F(HttpsClientTest, CertificateOutsideTheStoreIsACertificateProblem) {
  const HttpRequest request = Request();
  EXPECT_EQ(test::FailureOf(request),
            request.Url + ": certificate problem: self-signed certificate");
}

}  // namespace
}  // namespace orbilog
