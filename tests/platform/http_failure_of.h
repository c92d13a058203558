// The message with which a download fails, for the HTTP client's tests.
#pragma once

#include <string>

#include "platform/error.h"
#include "platform/http_client.h"

namespace orbilog::test {

// "no error" where the download succeeds.
inline std::string FailureOf(const HttpRequest& request) {
  try {
    HttpGet(request);
  } catch (const Error& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace orbilog::test
