// Download Addresses...: the list of addresses edited in the window is
// the settings file the command line reads, saved only where it reads
// back.
#include <gtest/gtest.h>

#include <QAction>

#include "import/web_sources.h"
#include "test_support.h"
#include "ui/window_fixture.h"

namespace orbilog {
namespace {

// The settings folder, for the test's while, in its scratch folder.
class WebSourcesCommandTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    // The settings folder comes from XDG_CONFIG_HOME or from APPDATA, depending on the platform;
    // both are pointed at the scratch folder. The old values are kept first, for TearDown to put
    // back.
    for (const char* name : {"XDG_CONFIG_HOME", "APPDATA"}) {
      saved.emplace_back(name, qgetenv(name));
      qputenv(name, QByteArray::fromStdString(dir.file("config")));
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved)
      qputenv(name, value);
  }
  void edit() { window->findChild<QAction*>("actionDownloadAddresses")->trigger(); }
  std::string file() const { return UserSourcesFile(); }

  std::vector<std::pair<const char*, QByteArray>> saved;
};

TEST_F(WebSourcesCommandTest, StartsFromTheDefaultsAndSavesWhatReadsBack) {
  // rfind from position 0 finds only a prefix, so this holds when the file lies under the scratch
  // config folder. The test stops otherwise, before it would write into the user's real settings.
  ASSERT_EQ(file().rfind(dir.file("config"), 0), 0u) << file();
  prompts.webSources = {QString("club https://example.org/club.xml\n")};
  edit();
  ASSERT_EQ(prompts.webSourcesShown.size(), 1u);
  EXPECT_EQ(prompts.webSourcesShown[0], prompts.webDefaults) << "no file yet: the defaults";
  EXPECT_TRUE(prompts.webDefaults.contains("openpli https://"))
      << prompts.webDefaults.toStdString();
  EXPECT_EQ(orbilog::testing::ReadFile(file()), "club https://example.org/club.xml\n");
  prompts.expectNone();

  // A null QString cancels the editor, so this round only looks at the text it starts with.
  prompts.webSources = {QString()};
  edit();
  EXPECT_EQ(prompts.webSourcesShown.back(), "club https://example.org/club.xml\n")
      << "the file's own text";
  EXPECT_EQ(CurrentWebSources(file()).front().Address, "https://example.org/club.xml");
}

TEST_F(WebSourcesCommandTest, ALineThatIsNoSourceIsRefusedAndAskedAgain) {
  // The refused text brings the editor up a second time; the null answer then cancels it, which
  // ends the asking.
  prompts.webSources = {QString("club\n"), QString()};
  edit();
  ASSERT_EQ(prompts.webSourcesShown.size(), 2u);
  EXPECT_EQ(prompts.webSourcesShown[1], "club\n") << "the text stays to be mended";
  ASSERT_EQ(prompts.shown.size(), 1u);
  // The 1 is the number of the line refused. What stands before it is left unchecked.
  EXPECT_TRUE(
      prompts.shown[0].text.endsWith(":1: not a source: give a name and an http:// or "
                                     "https:// address, or the address alone."))
      << prompts.shown[0].text.toStdString();
  prompts.shown.clear();
  EXPECT_FALSE(std::filesystem::exists(NativePath(file()))) << "nothing saved";
}

}  // namespace
}  // namespace orbilog
