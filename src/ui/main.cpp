// Start-up: the application, its title and icon, the window, the event loop.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "import/web_sources.h"
#include "platform/host_system.h"
#include "platform/http_client.h"
#include "platform/signal_cleanup.h"
#include "ui/base/app_icon.h"
#include "ui/picture_windows/picture_command.h"
#include "ui/picture_windows/sheet_command.h"
#include "ui/window/languages.h"
#include "ui/window/mainStart.h"

namespace {

constexpr const char* kHelp =
    "usage: orbilog [LIST]\n"
    "       orbilog --chart POS LIST -o FILE.png|FILE.svg\n"
    "       orbilog --orbit LIST -o FILE.png|FILE.svg [--at LAT,LON]\n"
    "       orbilog --sheet LIST --at LAT,LON -o FILE.pdf [--paper a4|letter] [--transponders]\n"
    "                       [--name TEXT] [--date YYYY-MM-DD]\n"
    "\n"
    "Opens the satellite list LIST (.obw or .obd) in the editor window, or an empty window.\n"
    "--chart draws the transponder chart of the satellite at POS (such as 19.2E), and\n"
    "--orbit the orbit view of the whole list, seen from LAT,LON (such as 52.52N,13.40E)\n"
    "when given; both save the picture to FILE without opening a window.\n"
    "--sheet makes the installer's sheet of a dish at LAT,LON as a PDF file (- for standard\n"
    "output): every satellite's LNB and switch settings and where to point the dish.\n"
    "\n"
    "options:\n"
    "  --help       show this text\n"
    "  --version    show the version\n";

// Answered before Qt starts, so that they work without a display.
bool AnswerBeforeTheWindow(int argc, char** argv, int& result) {
  // An option is answered when it stands alone; "orbilog --version LIST" has an argc of 3 and is
  // left to main. On false, result is not touched.
  if (argc != 2)
    return false;
  if (std::strcmp(argv[1], "--version") == 0) {
    std::printf("orbilog %s\n", ORBILOG_VERSION);
    result = 0;
    return true;
  }
  if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    std::fputs(kHelp, stdout);
    result = 0;
    return true;
  }
  return false;
}

// Pictures and sheets need fonts but no display: Qt's offscreen platform,
// which on Windows reads the fonts from their folder as files.
void DrawWithoutADisplay() {
  // A platform set in the environment wins, and the font folder is then left as it is too.
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    return;
  // The application object reads this variable while it is constructed, so it must be set before
  // that.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const std::string fonts = orbilog::SystemFontFolder();
  if (!fonts.empty() && qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
    qputenv("QT_QPA_FONTDIR", QByteArray::fromStdString(fonts));
}

}  // namespace

// Tries the text answers first, then the sheet, the picture and last the window. Each drawing
// command makes its own application object and returns, so a run has one at most, as Qt requires.
int main(int argc, char** argv) {
  int result = 0;
  if (AnswerBeforeTheWindow(argc, argv, result))
    return result;
  orbilog::RemoveTemporariesOnSignals();
  if (orbilog::IsSheetCommand(argc, argv)) {
    DrawWithoutADisplay();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("Orbilog");
    QGuiApplication::setOrganizationName("Orbilog");
    // In the window's language, as the window would print it.
    orbilog::UseLanguage(
        orbilog::LanguageFor(orbilog::ChosenLanguage(), QLocale::system().uiLanguages()));
    // mid(1) drops the program's own name.
    return orbilog::RunSheetCommand(QGuiApplication::arguments().mid(1), std::cout, std::cerr);
  }
  if (orbilog::IsPictureCommand(argc, argv)) {
    DrawWithoutADisplay();
    QGuiApplication app(argc, argv);
    return orbilog::RunPictureCommand(QGuiApplication::arguments().mid(1), std::cerr);
  }
  // Also before the application object is made, and again giving way to the user's own setting.
  const std::string platform = orbilog::WindowPlatform();
  if (!platform.empty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
  QApplication app(argc, argv);
  // QSettings() in RecentLists and the AppLocalDataLocation of the recovery folder are found by
  // these two names, so they are set before the window is made.
  QApplication::setApplicationName("Orbilog");
  QApplication::setOrganizationName("Orbilog");
  QApplication::setApplicationVersion(ORBILOG_VERSION);
  QApplication::setDesktopFileName(ORBILOG_APP_ID);
  QApplication::setWindowIcon(orbilog::ApplicationIcon());
  // tr() looks a text up at the moment it is called, so the language is in place before the window
  // is constructed.
  orbilog::UseLanguage(
      orbilog::LanguageFor(orbilog::ChosenLanguage(), QLocale::system().uiLanguages()));
  // Declared after app and so destroyed before it, as Qt needs of widgets.
  orbilog::TForm1 window;
  orbilog::Form1 = &window;
  window.setDownloads(
      {orbilog::HttpGet, orbilog::UserDownloadFolder(), orbilog::UserSourcesFile()});
  window.show();
  // Qt has taken out the options it knows itself, such as -style, so the count below is of what is
  // left, not argc.
  const QStringList args = QApplication::arguments();
  bool recovered = false;
  // If offerRecovery throws, recovered stays false and the list named on the command line is still
  // opened.
  window.Guard([&] { recovered = window.offerRecovery(); });
  // A list handed over by a file manager ("Open with", a double-click),
  // unless the list of a window that crashed took the window.
  if (args.size() == 2 && !recovered)
    window.openFromCommandLine(QDir::toNativeSeparators(QFileInfo(args[1]).absoluteFilePath()));
  result = QApplication::exec();
  // window is destroyed when main returns, so the global pointer to it is cleared first.
  orbilog::Form1 = nullptr;
  return result;
}
