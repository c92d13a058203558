#include "print_sheet.h"

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QPrinter>

#include "pictures/byte_text.h"
#include "pictures/dish_sheet_document.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/whole_file_writer.h"
#include "ui/base/window_rules.h"
#include "ui/picture_windows/sheet_command.h"

namespace orbilog {
namespace {

QString Words(const char* text) {
  return QCoreApplication::translate("PrintSheet", text);
}

// The list's file name as the sheet shows it: a list never saved has none.
QString ListNameOf(const QString& listPath) {
  if (listPath.isEmpty())
    //: The name of a list that was never saved, as the sheet shows it
    return Words(QT_TRANSLATE_NOOP("PrintSheet", "Untitled"));
  return listPath.mid(FolderOf(listPath).size());
}

// Beside the list and named as it is, its ending replaced.
QString PdfStart(const QString& listPath) {
  const QString name = ListNameOf(listPath);
  const qsizetype dot = name.lastIndexOf('.');
  return FolderOf(listPath) + (dot > 0 ? name.left(dot) : name) + ".pdf";
}

struct SheetJob {
  DishSheet Sheet;
  SheetRequest Request;
};

// The options asked and remembered, and the sheet they make; nothing when
// the user cancels.
std::optional<SheetJob> AskSheet(const ListHost& host) {
  const std::optional<DishChoice> choice = host.Ask->chooseSheet(RememberedDish());
  if (!choice)
    return std::nullopt;
  const std::optional<Place> dish = PlaceFromFields(choice->Latitude, choice->Longitude);
  if (!dish)
    return std::nullopt;
  RememberDish(*choice);
  SheetRequest request;
  request.ListName = ListNameOf(host.ListPath());
  request.PlaceName = choice->Name;
  request.Date = QDate::currentDate();
  request.Transponders = choice->Transponders;
  request.RightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
  return SheetJob{SheetOf(*host.Tree, host.Device(), *dish, request.Date), request};
}

}  // namespace

void PrintSheet(const ListHost& host) {
  const std::optional<SheetJob> job = AskSheet(host);
  if (!job)
    return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(UsersPaperSize());
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(DishSheetTitle());
  host.Guard([&] {
    host.Ask->print(printer, [&](QPrinter& device) {
      PaintDishSheet(device, *host.Tree, job->Sheet, job->Request);
    });
  });
}

void SaveSheetAsPdf(const ListHost& host) {
  const std::optional<SheetJob> job = AskSheet(host);
  if (!job)
    return;
  const QString listPath = host.ListPath();
  const std::optional<QString> path = host.Ask->sheetFileName(PdfStart(listPath));
  if (!path)
    return;
  host.Guard([&] {
    const std::string target = SystemBytes(*path);
    if (!listPath.isEmpty() && IsSameFile(target, SystemBytes(listPath))) {
      //: %1 is the file's path
      throw PathError(Words(QT_TRANSLATE_NOOP("PrintSheet",
                                              "Cannot save the sheet to \"%1\": it is the open "
                                              "list itself, which it would replace")),
                      target);
    }
    const QByteArray pdf = DishSheetPdf(*host.Tree, job->Sheet, job->Request, UsersPaperSize());
    WriteWholeFile(target, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  });
}

}  // namespace orbilog
