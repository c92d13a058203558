// orbilog-cli lint LIST... [--ignore CODE,...]: loads each list and prints
// one warning a finding, in the order of the file.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <memory>
#include <ostream>

#include "check/check.h"
#include "cli.h"
#include "list_report.h"

namespace orbilog::cli {
namespace {

struct LintOptions {
  std::vector<std::string> Lists;
  check::CodeSet Codes = check::CodeSet::All();
};

// The list's findings, read satellite by satellite; false when the list
// does not load or has any.
bool LintList(const std::string& path, check::CodeSet codes, std::ostream& out, std::ostream& err) {
  ListReport report(path, SkippedLines::Warn, codes);
  const std::optional<StreamedList> list = StreamList(path, report, err);
  if (!list)
    return false;
  PrintListWarnings(err, path, report, *list);
  out << report.findings();
  return !report.hasFindings();
}

int Lint(const LintOptions& options, std::ostream& out, std::ostream& err) {
  int result = kSuccess;
  for (const std::string& path : options.Lists) {
    if (!LintList(path, options.Codes, out, err))
      result = kFailure;
  }
  return result;
}

// Every code but those of the comma-separated list; a name that is no
// code's is a usage error.
check::CodeSet CodesLeft(const std::string& ignored) {
  check::CodeSet codes = check::CodeSet::All();
  std::size_t start = 0;
  while (start <= ignored.size()) {
    std::size_t comma = std::min(ignored.find(',', start), ignored.size());
    std::string name = ignored.substr(start, comma - start);
    auto code = check::CodeByName(name);
    if (!code)
      throw CLI::ValidationError(
          "--ignore", "unknown code '" + Quoted(name) + "' (" + check::CodeNames() + ")");
    codes = codes.without(*code);
    start = comma + 1;
  }
  return codes;
}

}  // namespace

Command AddLintCommand(CLI::App& app) {
  auto options = std::make_shared<LintOptions>();
  CLI::App* command = app.add_subcommand(
      "lint", "Check each list against the tuner, the LNB and the receiver image.");
  command->add_option("LIST", options->Lists, "the list files")->required();
  command
      ->add_option_function<std::string>(
          "--ignore", [options](const std::string& list) { options->Codes = CodesLeft(list); },
          "leave out the findings of these codes")
      ->type_name("CODE,...")
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  return {command, "lint needs at least one LIST",
          [options](std::ostream& out, std::ostream& err) { return Lint(*options, out, err); }};
}

}  // namespace orbilog::cli
