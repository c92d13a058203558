// TEMPORARY: stands in for posix_http.cpp and windows_http.cpp until the
// client itself is merged; delete this file then.
#include <algorithm>
#include <cctype>

#include "error.h"
#include "http_client.h"

namespace orbilog {

HttpResponse HttpGet(const HttpRequest& request) {
  throw Error(request.Url + ": downloads are not built in");
}

bool IsWebAddress(std::string_view text) {
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (text.size() >= scheme.size() &&
        std::equal(scheme.begin(), scheme.end(), text.begin(),
                   [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
      return true;
  }
  return false;
}

}  // namespace orbilog
