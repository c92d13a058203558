#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "csv_records.h"
#include "data/byte_mapping.h"
#include "data/byte_order_mark.h"
#include "formula_guard.h"
#include "list/channel_list.h"
#include "list_export.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/line_reader.h"
#include "platform/native_files.h"

namespace orbilog {
namespace {

enum Column : std::size_t {
  kSatellite,
  kName,
  kPosition,
  kLnbLow,
  kLnbHigh,
  kTone22k,
  kModeOrBand,
  kDiseqc10Port,
  kDiseqc11Port,
  kIfChannel,
  kCenterFrequency,
  kFrequency,
  kSymbolRate,
  kPolarization,
  kColumns
};

// The column of each field of a list's satellite line, in the line's order.
constexpr std::size_t kSatelliteLineColumns[] = {
    kName,       kLnbLow,       kLnbHigh,      kPosition,  kTone22k,
    kModeOrBand, kDiseqc10Port, kDiseqc11Port, kIfChannel, kCenterFrequency};

// "column NAME: 'TEXT' WHAT".
Error NotAValue(std::size_t column, std::string_view text, std::string_view what) {
  return Error::Quoting(ColumnPrefix(kListCsvHeader, column) + "'", text, "' " + std::string(what));
}

// A conversion error of a list's field, told in the column that gave it.
Error InColumn(const Error& error, const std::size_t* columns) {
  const int place = error.field().Place;
  return place > 0 ? error.prefixed(ColumnPrefix(kListCsvHeader, columns[place - 1])) : error;
}

// The satellite's number without its leading zeros, so that "01" and "1"
// are one satellite.
std::string SatelliteNumber(std::string_view text) {
  const std::size_t first = text.find_first_not_of('0');
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos ||
      first == std::string_view::npos)
    throw NotAValue(kSatellite, text, "is not a satellite's number, counted from 1");
  return std::string(text.substr(first));
}

// The position with its hemisphere's letter as a list writes it, which a
// list reads back whatever the letter.
std::string ListPosition(std::string_view text) {
  std::string position(text);
  char& letter = position.back();
  letter = letter == 'e' ? 'E' : letter == 'w' ? 'W' : letter;
  if (letter != 'E' && letter != 'W')
    throw NotAValue(kPosition, text, "ends in neither E nor W");
  return position;
}

std::string_view ListPolarization(std::string_view text) {
  if (text == "H" || text == "h")
    return "H";
  if (text == "V" || text == "v")
    return "V";
  throw NotAValue(kPolarization, text, "is neither H nor V");
}

// The name's bytes, which a list must read back as they are: that is for
// the user to mend in the CSV.
std::string ListName(std::string_view field, bool& lost) {
  std::string name = Utf8AsBytes(WithoutFormulaGuard(field), &lost);
  if (name.find('\0') != std::string::npos)
    throw Error::Quoting("the name \"", field, "\" holds a NUL byte, which a list cannot hold");
  if (!ListLineHoldsName(name)) {
    throw Error::Quoting("the name \"", field,
                         "\" would not read back from a list (empty, a TAB or a line end, or a "
                         "quote without its partner)");
  }
  return name;
}

// The list file's own fields, read as the list reader reads them: a
// field no list line could hold empty is refused.
TSatRecord SatelliteOf(std::span<const std::string> f, bool& lost) {
  for (std::size_t i = 2; i <= 10; ++i) {
    if (f[i].empty())
      throw Error(ColumnPrefix(kListCsvHeader, i) + "empty, which a satellite's row may not be");
  }
  const std::string position = ListPosition(f[kPosition]);
  std::vector<std::string_view> fields;
  // The name is read on its own, not copied here: it may be megabytes.
  for (std::size_t column : kSatelliteLineColumns) {
    fields.push_back(column == kPosition ? std::string_view(position)
                     : column == kName   ? std::string_view()
                                         : std::string_view(f[column]));
  }
  TSatRecord sat;
  try {
    sat = ParseSatelliteFields(fields);
  } catch (const Error& e) {
    throw InColumn(e, kSatelliteLineColumns);
  }
  sat.Name = ListName(f[kName], lost);
  if (!FitsListLine(sat)) {
    throw Error("the satellite's line in a list would be longer than " +
                std::to_string(LineReader::kMaxLineBytes) + " bytes");
  }
  return sat;
}

// The row's transponder, or none where its three fields are empty.
std::optional<TTpRecord> TransponderOf(std::span<const std::string> f) {
  const std::size_t given = static_cast<std::size_t>(std::count_if(
      f.begin() + kFrequency, f.end(), [](const std::string& v) { return !v.empty(); }));
  if (given == 0)
    return std::nullopt;
  if (given != 3)
    throw Error("a transponder needs its frequency, symbol rate and polarization");
  const std::string_view polarization = ListPolarization(f[kPolarization]);
  static constexpr std::size_t kColumnsOfLine[] = {kFrequency, kSymbolRate, kPolarization};
  TTpRecord tp;
  try {
    tp = ParseTransponderFields({f[kFrequency], f[kSymbolRate], polarization});
  } catch (const Error& e) {
    throw InColumn(e, kColumnsOfLine);
  }
  // The caption the list's line will give, however the CSV spells a number.
  tp.Caption =
      TransponderCaption(std::to_string(tp.Freq), polarization, std::to_string(tp.SymbolRate));
  return tp;
}

// The text after its UTF-8 mark, where it has one.
std::string_view WithoutMark(std::string_view text) {
  return MarkOf(text) == ByteOrderMark::Utf8 ? text.substr(MarkLength(ByteOrderMark::Utf8)) : text;
}

// Rows of one satellite number after each other make one satellite.
class ListRows {
 public:
  explicit ListRows(std::vector<CsvNote>* notes) : notes_(notes) {}
  void add(std::span<const std::string> fields, int line) {
    std::string number = SatelliteNumber(fields[kSatellite]);
    bool lost = false;
    TSatRecord record = SatelliteOf(fields, lost);
    if (sat_ == nullptr || number != number_) {
      number_ = std::move(number);
      if (lost && notes_ != nullptr)
        notes_->push_back({line, LostCharactersWarning(fields[kName])});
      sat_ = &tree_.appendSatellite(std::move(record));
    } else if (!(record == sat_->Record)) {
      // One satellite has one set of values; an edit of one row alone
      // would be lost without a word.
      throw Error("the satellite " + number_ + " has other values here than on its first row");
    }
    if (std::optional<TTpRecord> tp = TransponderOf(fields))
      tree_.appendTransponder(*sat_, std::move(*tp));
  }
  SatelliteTree finish() { return std::move(tree_); }

 private:
  std::vector<CsvNote>* notes_;
  SatelliteTree tree_;
  SatNode* sat_ = nullptr;
  std::string number_;
};

void ReadHeader(LineReader& reader) {
  const std::optional<std::string_view> first = reader.next(1);
  if (!first || WithoutMark(*first) != kListCsvHeader)
    throw Error("not a list CSV: its first line is not the header Orbilog writes", 1);
}

SatelliteTree ReadRows(LineReader& reader, std::vector<CsvNote>* notes) {
  CsvRecords records(reader, 2, kListCsvHeader, kMaxListCsvRowBytes, kColumns);
  ListRows rows(notes);
  while (records.next()) {
    const std::span<const std::string> fields = records.fields();
    if (records.fieldCount() == 1 && fields.front().empty())
      continue;  // an empty line
    try {
      if (records.fieldCount() != kColumns) {
        throw Error("a row of " + std::to_string(records.fieldCount()) + " fields, not " +
                    std::to_string(kColumns));
      }
      rows.add(fields, records.line());
    } catch (Error& e) {
      e.setLine(records.line());
      throw;
    }
  }
  return rows.finish();
}

SatelliteTree ReadListCsv(LineReader& reader, std::vector<CsvNote>* notes) {
  try {
    ReadHeader(reader);
    return ReadRows(reader, notes);
  } catch (const LineTooLong&) {
    throw;
  } catch (const Error&) {
    // Read whole, a file that cannot be read fails as unreadable, even
    // past a row that is wrong.
    reader.drain();
    throw;
  }
}

}  // namespace

bool HasCsvName(std::string_view path) {
  return HasEnding(path, ".csv");
}

SatelliteTree ReadListCsv(std::string_view text, std::vector<CsvNote>* notes) {
  LineReader reader("", TextAsInput(text), LineReader::kPieceSize, kMaxListCsvRowBytes);
  return ReadListCsv(reader, notes);
}

SatelliteTree ReadListCsvFile(const std::string& path, std::vector<CsvNote>* notes) {
  LineReader reader(path, LineReader::kPieceSize, kMaxListCsvRowBytes);
  return ReadListCsv(reader, notes);
}

}  // namespace orbilog
