// Made by csv_records.cpp; used by list_csv_reader.cpp.
//
// A CSV's records as RFC 4180 has them, read line by line from a
// LineReader, so that a CSV of any size holds one record in memory.
//
// A field is quoted from its first byte or not at all: a quote inside an
// unquoted field, or anything but a comma or the line end after a closing
// quote, is no CSV a spreadsheet or Orbilog writes, and is refused rather
// than guessed at. A quoted field runs on over line ends, each kept as LF.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"

namespace orbilog {

class LineReader;

// "column NAME: " of the 0-based column, its name taken from header (the
// CSV's first line); its 1-based number past the header's last.
std::string ColumnPrefix(std::string_view header, std::size_t column);

class CsvRecords {
 public:
  // Reads the lines reader has still to give, the first of them the file's
  // line firstLine; header names the columns in messages. A record may
  // take up to maxBytes, as a line may in reader; of a record of more than
  // maxFields fields, no more than maxFields + 1 are kept, so that a line
  // of commas costs no more than a line of letters.
  CsvRecords(LineReader& reader, int firstLine, std::string_view header, std::size_t maxBytes,
             std::size_t maxFields);

  // The next record's fields, or false after the last; the fields stay
  // valid until the next call. Throws Error with the record's line: "a
  // quoted field has no closing quote", "a NUL byte, which a list cannot
  // hold", a quote out of place (with its column), LineTooLong; and the
  // reader's read errors.
  bool next();
  std::span<const std::string> fields() const { return {fields_.data(), kept()}; }
  // How many fields the record has, kept or not.
  std::size_t fieldCount() const { return count_; }

  // The file line the record last given begins on.
  int line() const { return line_; }

 private:
  enum class State { FieldStart, Plain, Quoted, Closed };

  // The next line from the reader, or false at the end; throws at a NUL.
  bool nextLine(std::string_view& text);
  void addText(std::string_view text);
  void startField();
  std::size_t kept() const { return std::min(count_, maxFields_ + 1); }
  [[noreturn]] void refuseQuote(const char* what) const;

  LineReader& reader_;
  std::string_view header_;
  std::size_t maxBytes_;
  std::size_t maxFields_;
  int line_ = 0;
  int nextLine_;
  std::vector<std::string> fields_;  // kept between records for their room
  std::size_t count_ = 0;
  std::size_t bytes_ = 0;  // of the record so far
  State state_ = State::FieldStart;
};

}  // namespace orbilog
