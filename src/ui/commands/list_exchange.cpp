#include "list_exchange.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "export/list_export.h"
#include "image/image_layout.h"
#include "image/image_reader.h"
#include "list/channel_list.h"
#include "pictures/byte_text.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/whole_file_writer.h"
#include "ui/base/tool_window.h"
#include "ui/base/window_rules.h"
#include "ui/dialogs/compare_window.h"

namespace orbilog {
namespace {

QString Words(const char* text) {
  return QCoreApplication::translate("ListExchange", text);
}

}  // namespace

void CompareWith(const ListHost& host) {
  const QString listPath = host.ListPath();
  //: The file dialog's filter: keep "|" and the patterns
  const auto path = host.Ask->openFileName(
      Words(QT_TRANSLATE_NOOP("ListExchange",
                              "Lists and images(*.obw;*.obd;*.bin;*.BIN)|*.obw;*.obd;*.bin;*.BIN")),
      FolderOf(listPath),
      //: The title of Compare With's file dialog
      Words(QT_TRANSLATE_NOOP("ListExchange", "Compare With")));
  if (!path)
    return;
  const std::string bytes = SystemBytes(*path);
  RefuseSpecialFile(bytes);
  SatelliteTree other;
  QString note;
  if (HasImageName(bytes)) {
    other = ReadReceiverImageFile(bytes, host.Device(), kUsbDisk);
  } else {
    ChannelList list = LoadChannelList(bytes);
    // What the other list lost on reading would show as removed, and Take
    // Over would remove it here too: the user is told first.
    if (!list.Skipped.empty() || list.Nul)
      host.tell(ListWarningsText(list.Skipped, list.Nul, list.Tree), "WARNING", Icon::Warning);
    if (list.Model != host.Device()) {
      //: %1 is the other list's receiver model, such as RX5173K
      note = Words(QT_TRANSLATE_NOOP("ListExchange",
                                     "The other list is for the %1, whose values may mean other "
                                     "things; Take Over takes them as they are."))
                 .arg(ModelId(list.Model));
    }
    other = std::move(list.Tree);
  }
  auto* window = new CompareWindow(host, std::move(other), QFileInfo(*path).fileName(), note);
  window->setObjectName("compareWindow");
  OpenBeside(window, host.Window);
  window->show();
}

void ExportList(const ListHost& host) {
  const QString listPath = host.ListPath();
  //: The file dialog's filter: keep "satellites.xml", the "|"s and the patterns
  const auto path = host.Ask->exportFileName(
      Words(QT_TRANSLATE_NOOP(
          "ListExchange",
          "satellites.xml for Enigma2(*.xml)|*.xml|CSV for spreadsheets(*.csv)|*.csv")),
      FolderOf(listPath));
  if (!path)
    return;
  if (!listPath.isEmpty() && IsSameFile(SystemBytes(*path), SystemBytes(listPath))) {
    //: %1 is the file's path
    throw PathError(Words(QT_TRANSLATE_NOOP("ListExchange",
                                            "Cannot export to \"%1\": it is the open list itself, "
                                            "which it would replace")),
                    SystemBytes(*path));
  }
  WriteWholeFile(SystemBytes(*path), HasCsvName(SystemBytes(*path))
                                         ? FormatListCsv(*host.Tree)
                                         : FormatSatellitesXml(*host.Tree));
  //: %1 is the file written
  host.Ask->message(Words(QT_TRANSLATE_NOOP("ListExchange", "Exported the list to %1."))
                        .arg(QDir::toNativeSeparators(*path)),
                    "PROMPT", Icon::Information, Buttons::Ok, Owner::None);
}

}  // namespace orbilog
