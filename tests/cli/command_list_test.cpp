// The command list is written down in four places besides the program's own
// table: its help text, the README, the manual page and the bash completion.
// Each must name every command the program knows, and no other.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "cli/cli.h"

namespace orbilog::cli {
namespace {

std::string ReadSource(const std::string& relative) {
  std::ifstream in(std::string(ORBILOG_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every first capture of pattern in text.
std::set<std::string> Matches(const std::string& text, const std::string& pattern) {
  std::set<std::string> found;
  const std::regex re(pattern, std::regex::multiline);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
       ++it)
    found.insert((*it)[1].str());
  return found;
}

std::set<std::string> Words(const std::string& spaced) {
  std::set<std::string> words;
  std::istringstream in(spaced);
  for (std::string word; in >> word;)
    words.insert(word);
  return words;
}

std::set<std::string> Names() {
  std::set<std::string> names;
  for (const CommandSummary& command : CommandList())
    names.insert(command.Name);
  return names;
}

TEST(CommandList, TheProgramKnowsTheCommandsItsPartsDo) {
  // A guard on the table itself, so that the comparisons below compare
  // something.
  EXPECT_EQ(Names(), (std::set<std::string>{"angles", "check", "convert", "diff", "dump", "export",
                                            "format", "import", "lint", "update"}));
}

TEST(CommandList, TheHelpTextListsEachCommand) {
  const std::string help = HelpText();
  const std::string commands =
      help.substr(help.find("commands:"), help.find("\n\n-o") - help.find("commands:"));
  EXPECT_EQ(Matches(commands, R"(^  ([a-z]+) )"), Names()) << commands;
}

TEST(CommandList, TheManualHasASectionForEachCommand) {
  const std::string man = ReadSource("doc/man/orbilog-cli.1.scd");
  ASSERT_FALSE(man.empty());
  EXPECT_EQ(Matches(man, R"(^## ([a-z]+) )"), Names());
}

TEST(CommandList, TheReadmeShowsEachCommandInUse) {
  const std::string readme = ReadSource("README.md");
  ASSERT_FALSE(readme.empty());
  // Every command shown, and nothing shown that is no command.
  EXPECT_EQ(Matches(readme, R"(^(?:\$ )?orbilog-cli ([a-z]+) )"), Names());
}

TEST(CommandList, TheCompletionOffersEachCommandWithItsOptions) {
  const std::string completion = ReadSource("data/completion/orbilog-cli");
  ASSERT_FALSE(completion.empty());
  const std::smatch offered = [&] {
    std::smatch m;
    std::regex_search(completion, m, std::regex(R"(compgen -W '([a-z ]+)' -- "\$cur")"));
    return m;
  }();
  ASSERT_FALSE(offered.empty());
  EXPECT_EQ(Words(offered[1].str()), Names());
  for (const CommandSummary& command : CommandList()) {
    std::smatch options;
    ASSERT_TRUE(std::regex_search(completion, options,
                                  std::regex("\n +" + command.Name + "\\) options='([^']*)'")))
        << command.Name;
    const std::set<std::string> own(command.Options.begin(), command.Options.end());
    EXPECT_EQ(Words(options[1].str()), own) << command.Name;
  }
}

}  // namespace
}  // namespace orbilog::cli
