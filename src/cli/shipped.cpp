// "shipped" where a source is given: the scan tables that come with Orbilog.
#include <CLI/CLI.hpp>
#include <filesystem>

#include "cli.h"
#include "import/shipped_tables.h"
#include "platform/native_path.h"

namespace orbilog::cli {
namespace {

constexpr const char* kShippedWord = "shipped";

}  // namespace

CLI::Validator ShippedTablesWord() {
  return CLI::Validator(
      [](std::string& value) -> std::string {
        std::error_code ec;
        // A file of that name is what it always was.
        if (value != kShippedWord || std::filesystem::exists(NativePath(value), ec))
          return "";
        const std::optional<ShippedTables> tables = FindShippedTables(ShippedPlacesHere());
        if (!tables)
          return "no scan tables come with Orbilog here (on Debian, install dtv-scan-tables)";
        value = tables->Folder;
        return "";
      },
      "");
}

}  // namespace orbilog::cli
