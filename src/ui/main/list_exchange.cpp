/*
 * Compares the window's list with another file, or writes it out as CSV or satellites.xml. Both
 * commands ask for a path and end quietly on cancel; errors in reading or writing are left to the
 * caller.
 */
#include "list_exchange.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "export/list_export.h"
#include "image/image_layout.h"
#include "image/image_reader.h"
#include "list/channel_list.h"
#include "pictures/byte_text.h"
#include "platform/whole_file_writer.h"
#include "ui/dialogs/compare_window.h"
#include "ui/dialogs/tool_window.h"
#include "window_rules.h"

namespace orbilog {
namespace {

// The context must be the one in QT_TRANSLATE_NOOP at the calls, or the translation is not found.
QString Words(const char* text) {
  return QCoreApplication::translate("ListExchange", text);
}

}  // namespace

bool ExportsCsv(const QString& path) {
  return path.endsWith(".csv", Qt::CaseInsensitive);
}

void CompareWith(const ListHost& host, const QString& listPath) {
  //: The file dialog's filter: keep "|" and the patterns
  const auto path = host.Ask->openFileName(
      Words(QT_TRANSLATE_NOOP("ListExchange",
                              "Lists and images(*.obw;*.obd;*.bin;*.BIN)|*.obw;*.obd;*.bin;*.BIN")),
      FolderOf(listPath));
  if (!path)
    return;
  const std::string bytes = SystemBytes(*path);
  SatelliteTree other = HasImageName(bytes) ? ReadReceiverImageFile(bytes, host.Device(), kUsbDisk)
                                            : LoadChannelList(bytes).Tree;
  // Made after the file was read, so a read that throws opens no window.
  auto* window = new CompareWindow(host, std::move(other), QFileInfo(*path).fileName());
  window->setObjectName("compareWindow");
  KeepInsideScreen(window);
  window->show();
}

void ExportList(const ListHost& host, const QString& listPath) {
  //: The file dialog's filter: keep "satellites.xml", the "|"s and the patterns
  const auto path = host.Ask->exportFileName(
      Words(QT_TRANSLATE_NOOP(
          "ListExchange",
          "satellites.xml for Enigma2(*.xml)|*.xml|CSV for spreadsheets(*.csv)|*.csv")),
      FolderOf(listPath));
  if (!path)
    return;
  // The name alone decides the format: "a.CSV" gives CSV, while "a.xml" and a bare "a" both give
  // the XML.
  WriteWholeFile(SystemBytes(*path),
                 ExportsCsv(*path) ? FormatListCsv(*host.Tree) : FormatSatellitesXml(*host.Tree));
}

}  // namespace orbilog
