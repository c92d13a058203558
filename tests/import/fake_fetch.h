// A stand-in for HttpGet that answers from a script and remembers what it
// was asked, so that downloads are tested without a network.
#pragma once

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "import/download_cache.h"
#include "platform/error.h"

namespace orbilog::testing {

struct FakeFetch {
  // An answer, or the message of the Error the fetch throws.
  using Answer = std::variant<HttpResponse, std::string>;
  std::vector<Answer> answers;  // the last one repeats
  std::vector<HttpRequest> asked;

  Fetch fetch() {
    return [this](const HttpRequest& request) {
      asked.push_back(request);
      const Answer& answer = answers.at(std::min(asked.size(), answers.size()) - 1);
      if (const auto* failure = std::get_if<std::string>(&answer))
        throw Error(*failure);
      return std::get<HttpResponse>(answer);
    };
  }
};

inline HttpResponse Ok(std::string body, std::string etag = "", std::string lastModified = "") {
  return {200, std::move(body), std::move(etag), std::move(lastModified)};
}

inline HttpResponse NotModified() {
  return {304, "", "", ""};
}

}  // namespace orbilog::testing
