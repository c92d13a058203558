/*
 * Turns lines into records with a small state machine: next fetches a line, addText splits it into
 * fields, and while a line ends inside quotes the following one is joined on. The field strings
 * are cleared and reused, so a result lasts only until the next call. The field count goes on past
 * the storage limit, which lets a caller see that a record was too wide.
 */
#include "csv_records.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/line_reader.h"

namespace orbilog {

std::string ColumnPrefix(std::string_view header, std::size_t column) {
  std::size_t start = 0;
  // For the header "a,b", column 1 starts at 2 and gives "b", while column 2 finds no comma and is
  // told as "column 3".
  for (std::size_t i = 0; i < column && start != std::string_view::npos; ++i) {
    start = header.find(',', start);
    start = start == std::string_view::npos ? start : start + 1;
  }
  if (start == std::string_view::npos)
    return "column " + std::to_string(column + 1) + ": ";
  const std::size_t end = header.find(',', start);
  return "column " + std::string(header.substr(start, end - start)) + ": ";
}

CsvRecords::CsvRecords(LineReader& reader, int firstLine, std::string_view header,
                       std::size_t maxBytes, std::size_t maxFields)
    : reader_(reader),
      header_(header),
      maxBytes_(maxBytes),
      maxFields_(maxFields),
      nextLine_(firstLine) {}

bool CsvRecords::nextLine(std::string_view& text) {
  const std::optional<std::string_view> line = reader_.next(nextLine_);
  // A NUL would end the list made of the CSV where it stands, and what
  // follows it would be lost without a word.
  if (line && reader_.lineEndedAtNul())
    throw Error("a NUL byte, which a list cannot hold", nextLine_);
  if (!line) {
    if (std::optional<NulStop> nul = reader_.nulStop(nextLine_))
      throw Error("a NUL byte, which a list cannot hold", nul->Line);
    return false;
  }
  text = *line;
  // Stays at the largest int rather than overflow.
  if (nextLine_ < std::numeric_limits<int>::max())
    ++nextLine_;
  return true;
}

bool CsvRecords::next() {
  std::string_view text;
  if (!nextLine(text))
    return false;
  line_ = nextLine_ - 1;
  count_ = 0;
  bytes_ = 0;
  startField();
  for (;;) {
    bytes_ += text.size() + 1;
    // bytes_ counts a line end for the last line too, hence the extra 1: with a limit of 10, a
    // ten-byte line makes 11 and passes.
    if (bytes_ > maxBytes_ + 1) {
      LineTooLong error(maxBytes_);
      error.setLine(line_);
      throw error;
    }
    addText(text);
    if (state_ != State::Quoted)
      break;
    if (!nextLine(text))
      throw Error("a quoted field has no closing quote", line_);
    fields_[kept() - 1] += '\n';
  }
  state_ = State::FieldStart;
  return true;
}

void CsvRecords::startField() {
  ++count_;
  // Past the limit kept() stops growing, so further fields reuse the last slot: with maxFields 14,
  // the 15th and later ones share fields_[14].
  if (kept() > fields_.size())
    fields_.emplace_back();
  fields_[kept() - 1].clear();
  state_ = State::FieldStart;
}

void CsvRecords::addText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    // Fetched anew on each pass, since startField may switch fields or move the strings in memory.
    std::string& field = fields_[kept() - 1];
    switch (state_) {
      case State::FieldStart:
        // Only an opening quote is consumed; another byte is left for Plain, so a comma here ends
        // an empty field.
        state_ = text[i] == '"' ? State::Quoted : State::Plain;
        i += state_ == State::Quoted ? 1 : 0;
        break;
      case State::Plain: {
        const std::size_t stop = std::min(text.find_first_of(",\"", i), text.size());
        field.append(text.substr(i, stop - i));
        i = stop;
        if (i < text.size() && text[i] == '"')
          refuseQuote("a quote inside a field that is not quoted");
        if (i < text.size()) {
          // Opened at the comma, not at the next byte, so "a," has two fields, the second empty.
          startField();
          ++i;
        }
        break;
      }
      case State::Quoted: {
        const std::size_t stop = std::min(text.find('"', i), text.size());
        field.append(text.substr(i, stop - i));
        i = stop;
        if (i == text.size())
          break;
        // A doubled quote stands for one quote; a single one, also as the line's last byte, closes
        // the field.
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          i += 2;
        } else {
          state_ = State::Closed;
          ++i;
        }
        break;
      }
      case State::Closed:
        if (text[i] != ',')
          refuseQuote("text after the closing quote");
        startField();
        ++i;
        break;
    }
  }
}

void CsvRecords::refuseQuote(const char* what) const {
  // Names the line just read, which in a field that runs over line ends may be later than the
  // record's first.
  throw Error(ColumnPrefix(header_, count_ - 1) + what, nextLine_ - 1);
}

}  // namespace orbilog
