#include <optional>
#include <vector>

#include "data/byte_mapping.h"
#include "data/byte_order_mark.h"
#include "data/number_conversion.h"
#include "list/channel_list.h"
#include "list_export.h"
#include "platform/error.h"
#include "platform/file_system.h"

namespace orbilog {
namespace {

constexpr std::size_t kColumns = 14;

// Reads RFC 4180 records one by one; a quoted field may hold line ends.
class CsvRecords {
 public:
  explicit CsvRecords(std::string_view text) : text_(text) {}

  // The next record's fields, or none at the end.
  std::optional<std::vector<std::string>> next() {
    if (at_ >= text_.size())
      return std::nullopt;
    line_ = nextLine_;
    std::vector<std::string> fields(1);
    bool quoted = false;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (quoted) {
        if (c == '"' && at_ < text_.size() && text_[at_] == '"') {
          fields.back() += '"';
          ++at_;
        } else if (c == '"') {
          quoted = false;
        } else {
          nextLine_ += c == '\n' ? 1 : 0;
          fields.back() += c;
        }
      } else if (c == '"') {
        quoted = true;
      } else if (c == ',') {
        fields.emplace_back();
      } else if (c == '\r' || c == '\n') {
        if (c == '\r' && at_ < text_.size() && text_[at_] == '\n')
          ++at_;
        ++nextLine_;
        return fields;
      } else {
        fields.back() += c;
      }
    }
    if (quoted)
      throw Error("a quoted field has no closing quote", line_);
    return fields;
  }

  int line() const { return line_; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  int nextLine_ = 1;
};

// The list file's own fields, read as the list reader reads them: a
// field no list line could hold empty is refused.
TSatRecord SatelliteOf(const std::vector<std::string>& f) {
  for (std::size_t i = 2; i <= 10; ++i) {
    if (f[i].empty())
      throw Error("the satellite's field " + std::to_string(i + 1) + " is empty");
  }
  TSatRecord sat =
      ParseSatelliteFields({f[1], f[3], f[4], f[2], f[5], f[6], f[7], f[8], f[9], f[10]});
  sat.Name = Utf8AsBytes(f[1]);
  // A name the list file could not hold again would break the list it goes
  // into: that is for the user to mend in the CSV.
  if (CheckSatelliteName(sat.Name) != NameProblem::None) {
    throw Error::Quoting("the name \"", f[1],
                         "\" would not read back from a list (empty, a TAB, or a quote "
                         "without its partner)");
  }
  return sat;
}

// The text after its UTF-8 mark, where it has one.
std::string_view WithoutMark(std::string_view text) {
  return MarkOf(text) == ByteOrderMark::Utf8 ? text.substr(MarkLength(ByteOrderMark::Utf8)) : text;
}

}  // namespace

bool HasCsvName(std::string_view path) {
  return HasEnding(path, ".csv");
}

bool IsListCsv(std::string_view text) {
  text = WithoutMark(text);
  return text.substr(0, kListCsvHeader.size()) == kListCsvHeader &&
         (text.size() == kListCsvHeader.size() || text[kListCsvHeader.size()] == '\r' ||
          text[kListCsvHeader.size()] == '\n');
}

SatelliteTree ReadListCsv(std::string_view text) {
  if (!IsListCsv(text))
    throw Error("not a list CSV: its first line is not the header Orbilog writes", 1);
  CsvRecords records(WithoutMark(text));
  records.next();  // the header
  SatelliteTree tree;
  SatNode* sat = nullptr;
  std::string number;
  while (auto fields = records.next()) {
    if (fields->size() == 1 && fields->front().empty())
      continue;  // an empty line
    if (fields->size() != kColumns) {
      throw Error(
          "a row of " + std::to_string(fields->size()) + " fields, not " + std::to_string(kColumns),
          records.line());
    }
    try {
      TSatRecord record = SatelliteOf(*fields);
      if (sat == nullptr || (*fields)[0] != number) {
        number = (*fields)[0];
        sat = &tree.appendSatellite(std::move(record));
      } else if (!(record == sat->Record)) {
        // One satellite has one set of values; an edit of one row alone
        // would be lost without a word.
        throw Error("the satellite " + number + " has other values here than on its first row");
      }
      const std::vector<std::string_view> tp = {(*fields)[11], (*fields)[12], (*fields)[13]};
      std::size_t given = 0;
      for (std::string_view value : tp)
        given += value.empty() ? 0u : 1u;
      if (given == 0)
        continue;  // a satellite without transponders
      if (given != 3)
        throw Error("a transponder needs its frequency, symbol rate and polarization");
      tree.appendTransponder(*sat, ParseTransponderFields(tp));
    } catch (Error& e) {
      e.setLine(records.line());
      throw;
    }
  }
  return tree;
}

}  // namespace orbilog
