/*
 * Parses the command line into a record, loads the list, works out the dish sheet for the place
 * and day, and renders it as a PDF in memory. Writing comes last, so a command line or a list that
 * fails leaves an existing output file as it was. A Usage thrown while parsing ends in status 2,
 * an Error from loading or writing in status 1.
 */
#include "sheet_command.h"

#include <QDate>
#include <QGuiApplication>
#include <cstring>
#include <ostream>

#include "list/channel_list.h"
#include "picture_command.h"
#include "pictures/byte_text.h"
#include "pictures/dish_sheet_document.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/host_system.h"
#include "platform/whole_file_writer.h"
#include "ui/base/window_rules.h"

namespace orbilog {
namespace {

// The initial values stand for options not given. At has none: Parse throws without it, so the
// record it returns can be dereferenced there.
struct SheetArgs {
  QString List;
  QString Output;
  std::optional<Place> At;
  QPageSize Paper = UsersPaperSize();
  bool Transponders = false;
  QString Name;
  QDate Date = QDate::currentDate();
};

// Carries the message from the parsing up to RunSheetCommand. It is apart from Error, whose
// failures are printed with a file and give another exit status.
class Usage {
 public:
  explicit Usage(QString text) : Text(std::move(text)) {}
  QString Text;
};

// The value after an option, which must be there.
QString ValueOf(const QStringList& args, qsizetype& i) {
  // Moves i onto the value, so that the loop in Parse goes on after it. The value is taken
  // whatever it looks like: the -33.9,18.4 after --at is not mistaken for an option.
  if (i + 1 >= args.size())
    throw Usage(args[i] + " needs a value");
  return args[++i];
}

void TakeOption(SheetArgs& parsed, const QStringList& args, qsizetype& i) {
  const QString& arg = args[i];
  if (arg == "-o" || arg == "--output") {
    parsed.Output = ValueOf(args, i);
  } else if (arg == "--at") {
    const QString at = ValueOf(args, i);
    parsed.At = ParsePlace(SystemBytes(at));
    if (!parsed.At)
      throw Usage("--at takes a place such as 52.52N,13.40E, not " + at);
  } else if (arg == "--paper") {
    const QString paper = ValueOf(args, i);
    const std::optional<QPageSize> size = PaperNamed(paper);
    if (!size)
      throw Usage("--paper takes a4 or letter, not " + paper);
    parsed.Paper = *size;
  } else if (arg == "--name") {
    parsed.Name = ValueOf(args, i);
  } else if (arg == "--date") {
    const QString date = ValueOf(args, i);
    // A day the calendar lacks, such as 2026-02-30, comes back invalid too and is refused below.
    parsed.Date = QDate::fromString(date, Qt::ISODate);
    if (!parsed.Date.isValid())
      throw Usage("--date takes a day such as 2026-12-18, not " + date);
  } else if (arg == "--transponders") {
    parsed.Transponders = true;
  } else {
    throw Usage("unknown option " + arg);
  }
}

SheetArgs Parse(const QStringList& args) {
  SheetArgs parsed;
  QStringList positional;
  // Starts at 1 because args[0] is --sheet itself. An option given twice keeps its last value.
  for (qsizetype i = 1; i < args.size(); ++i) {
    if (args[i].startsWith('-') && args[i].size() > 1)
      TakeOption(parsed, args, i);
    else
      positional << args[i];
  }
  if (positional.size() != 1 || parsed.Output.isEmpty() || !parsed.At)
    throw Usage("--sheet needs LIST, --at LAT,LON and -o FILE.pdf");
  if (parsed.Output != "-" && !parsed.Output.endsWith(".pdf", Qt::CaseInsensitive))
    throw Usage("-o takes a .pdf file, or - for standard output");
  parsed.List = positional[0];
  return parsed;
}

bool WritesInto(const std::string& output, const std::string& input) {
  // An output of "-" names no file to compare, so the list is checked against standard output
  // instead.
  return output == "-" ? IsStandardOutput(input) : IsSameFile(output, input);
}

}  // namespace

std::optional<QPageSize> PaperNamed(const QString& name) {
  if (name.compare("a4", Qt::CaseInsensitive) == 0)
    return QPageSize(QPageSize::A4);
  if (name.compare("letter", Qt::CaseInsensitive) == 0)
    return QPageSize(QPageSize::Letter);
  return std::nullopt;
}

QPageSize UsersPaperSize() {
  return QPageSize(UsersPaper() == SystemPaper::Letter ? QPageSize::Letter : QPageSize::A4);
}

DishSheet SheetOf(const SatelliteTree& tree, DeviceModel model, const Place& dish,
                  const QDate& date) {
  // The declination is worked out for the dish's own place as well as the day, so both must be
  // those the sheet is for.
  return MakeDishSheet(tree, model, dish,
                       DeclinationOn(dish, date.year(), date.month(), date.day()));
}

bool IsSheetCommand(int argc, char** argv) {
  // argc is tested first: started without arguments, the program has only a null argv[1], which
  // strcmp may not be given.
  return argc >= 2 && std::strcmp(argv[1], "--sheet") == 0;
}

int RunSheetCommand(const QStringList& args, std::ostream& out, std::ostream& err) {
  SheetArgs parsed;
  try {
    parsed = Parse(args);
  } catch (const Usage& usage) {
    err << "orbilog: " << EscapeControls(SystemBytes(usage.Text)) << "\n";
    return 2;
  }
  const std::string listPath = SystemBytes(parsed.List);
  const std::string outputPath = SystemBytes(parsed.Output);
  if (WritesInto(outputPath, listPath)) {
    err << "orbilog: " << EscapeControls(outputPath) << ": output would overwrite the input\n";
    return 1;
  }
  ChannelList list;
  try {
    list = LoadChannelList(listPath);
  } catch (const Error& e) {
    PrintFileFailure(err, listPath, e);
    return 1;
  }
  SheetRequest request;
  // Relies on FolderOf giving a leading part of the path: if that is "lists/" for
  // "lists/home.obw", then "home.obw" is left.
  request.ListName = parsed.List.mid(FolderOf(parsed.List).size());
  request.PlaceName = parsed.Name;
  request.Date = parsed.Date;
  request.Transponders = parsed.Transponders;
  request.RightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
  const DishSheet sheet = SheetOf(list.Tree, list.Model, *parsed.At, parsed.Date);
  const QByteArray pdf = DishSheetPdf(list.Tree, sheet, request, parsed.Paper);
  // Only a view into pdf, which has to live until the bytes are written.
  const std::string_view bytes(pdf.constData(), static_cast<std::size_t>(pdf.size()));
  if (parsed.Output == "-") {
    // Comes before the first byte: on Windows a text stream would turn each line feed into two
    // bytes and shift the offsets inside the PDF.
    UseBinaryStandardOutput();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushed before the test, so that an error held back by buffering, such as a full disk, still
    // gives status 1.
    out.flush();
    if (!out) {
      err << "orbilog: the sheet could not be written to standard output\n";
      return 1;
    }
    return 0;
  }
  try {
    WriteWholeFile(outputPath, bytes);
  } catch (const Error& e) {
    PrintFileFailure(err, outputPath, e);
    return 1;
  }
  return 0;
}

}  // namespace orbilog
