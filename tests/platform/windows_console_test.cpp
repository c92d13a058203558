// orbilog-cli's output on Windows: a console is written in UTF-16, so that
// it shows "ö" whatever its code page; pipes, files and NUL keep the bytes.
#include <gtest/gtest.h>

#include <windows.h>

#include <sstream>
#include <string>

#include "platform/windows_console.h"
#include "test_support.h"

namespace orbilog {
namespace {

// A console screen buffer of its own, so that what a test writes is read
// back alone and the console the tests run in (if any) stays as it is.
class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen =
        CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
    ASSERT_NE(screen, INVALID_HANDLE_VALUE)
        << "no console (under wine, run on a terminal): " << GetLastError();
  }
  void TearDown() override { CloseHandle(screen); }

  // The first characters of the buffer's first line.
  std::wstring shown(DWORD count) const {
    std::wstring text(count, L'\0');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(screen, text.data(), count, COORD{0, 0}, &read);
    text.resize(read);
    return text;
  }

  HANDLE screen = INVALID_HANDLE_VALUE;
};

TEST_F(ConsoleTest, OnlyAConsoleIsOne) {
  HANDLE read = nullptr;
  HANDLE write = nullptr;
  ASSERT_TRUE(CreatePipe(&read, &write, nullptr, 0));
  testing::ScratchDir dir;
  HANDLE file = CreateFileW((NativePath(dir.file("out.txt"))).c_str(), GENERIC_WRITE, 0, nullptr,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  HANDLE nul = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  ASSERT_NE(nul, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(IsConsole(screen));
  HANDLE window =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_TRUE(IsConsole(window)) << "the console this runs in";
  EXPECT_FALSE(IsConsole(write)) << "a pipe";
  EXPECT_FALSE(IsConsole(read)) << "a pipe's other end";
  EXPECT_FALSE(IsConsole(file)) << "a file";
  EXPECT_FALSE(IsConsole(nul)) << "NUL, a device but no console";
  EXPECT_FALSE(IsConsole(nullptr)) << "no standard handle";
  EXPECT_FALSE(IsConsole(INVALID_HANDLE_VALUE));
  for (HANDLE h : {read, write, file, nul, window})
    CloseHandle(h);
}

TEST_F(ConsoleTest, AConsoleShowsTheTextAndAPipeGetsTheBytes) {
  std::ostringstream written;
  std::ostream& stream = written;  // whose rdbuf() is the one in use
  std::streambuf* bytes = stream.rdbuf();
  {
    const ConsoleStream console(stream, screen);
    EXPECT_NE(stream.rdbuf(), bytes);
    // As std::cerr writes: each piece flushed, one ending inside the "ö".
    stream << "orbilog-cli: Fehlt \xC3" << std::flush << "\xB6.obw, \xE2\x82\xAC, \xFF!"
           << std::flush;
    EXPECT_TRUE(stream.good());
  }
  EXPECT_EQ(stream.rdbuf(), bytes) << "the stream's own buffer is back";
  const std::wstring expected = L"orbilog-cli: Fehlt \u00F6.obw, \u20AC, \uFFFD!";
  EXPECT_EQ(shown(static_cast<DWORD>(expected.size())), expected);
  EXPECT_TRUE(written.str().empty()) << "nothing went to the stream's own buffer";

  HANDLE read = nullptr;
  HANDLE write = nullptr;
  ASSERT_TRUE(CreatePipe(&read, &write, nullptr, 0));
  {
    const ConsoleStream piped(stream, write);
    EXPECT_EQ(stream.rdbuf(), bytes) << "a pipe keeps the bytes";
    stream << "Fehlt \xC3\xB6.obw";
  }
  EXPECT_EQ(written.str(), "Fehlt \xC3\xB6.obw");
  CloseHandle(read);
  CloseHandle(write);
}

TEST_F(ConsoleTest, AFailedWriteToTheConsoleFailsTheStream) {
  HANDLE gone =
      CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
  std::ostringstream stream;
  const ConsoleStream console(stream, gone);
  CloseHandle(gone);
  stream << "lost" << std::flush;
  EXPECT_TRUE(stream.bad());
}

}  // namespace
}  // namespace orbilog
