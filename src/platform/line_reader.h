// A file's lines, read in pieces of a fixed size, so that reading a file of
// any size holds one piece in memory and not the whole file.
//
// Lines end as SplitLines ends them: at CR LF, a lone CR or a lone LF, and
// the first NUL ends the text. A CR that ends a piece waits for the next
// piece, which may begin with its LF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "error.h"

namespace orbilog {

class NativeInput;

// A line too long for any list, as a stream of random bytes or zeros
// without a line end would be: the read ends there rather than hold it.
// "line longer than MAXBYTES bytes". Carries no line; the parser that knows
// it adds it.
class LineTooLong : public Error {
 public:
  explicit LineTooLong(std::size_t maxBytes);
};

// Where a NUL byte ended the text: the lines after it are never read.
struct NulStop {
  int Line = 0;  // 1-based, the line the NUL stands in
  // The bytes after the NUL, counted to the end of a plain file; unknown
  // for a pipe or a device, which are not read on past it.
  std::optional<std::uint64_t> BytesAfter;
};

// "the WHAT ends at a NUL byte; N bytes after it are not read", for the
// warning that data was passed over; what is "list" or "table".
std::string NulStopWarning(const NulStop& stop, std::string_view what);

class LineReader {
 public:
  static constexpr std::size_t kPieceSize = 256 * 1024;
  // No list line comes near it: a satellite's ten fields are short.
  static constexpr std::size_t kMaxLineBytes = 16 << 20;

  // Opens path. Throws Error 'Cannot open file "PATH". TEXT'. A format
  // whose lines may be longer than a list's gives its own maxLineBytes.
  explicit LineReader(const std::string& path, std::size_t pieceSize = kPieceSize,
                      std::size_t maxLineBytes = kMaxLineBytes);
  // Reads an input already open; path names it in messages.
  LineReader(const std::string& path, std::unique_ptr<NativeInput> input,
             std::size_t pieceSize = kPieceSize, std::size_t maxLineBytes = kMaxLineBytes);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // The next line, valid until the next call; nullopt after the last.
  // Throws Error 'Cannot read file "PATH". TEXT', and LineTooLong for a
  // line of more than maxLineBytes.
  std::optional<std::string_view> next();
  // The same for a caller that counts lines: a LineTooLong carries line,
  // the number of the line to come.
  std::optional<std::string_view> next(int line);

  // Whether a NUL, not a line end, ended the line next() gave last: for a
  // format that refuses a NUL where it stands rather than read up to it.
  bool lineEndedAtNul() const { return cutLine_ && nul_; }

  // The bytes read and not yet given out, which may end part-way through a
  // line, for a caller that finds lines in them itself; and the mark that
  // it has used the first count of them, which end with a whole line end.
  std::string_view unread() const { return {buffer_.data() + begin_, end_ - begin_}; }
  void skip(std::size_t count) {
    begin_ += count;
    if (scanned_ < begin_)
      scanned_ = begin_;
  }

  // Hands over the buffer, whose bytes before unread() stay as they were,
  // for spare, into which the unread bytes move: for a caller that works
  // on lines already read on other threads while this one reads on.
  void exchangeBuffer(std::string& spare);
  // Reads more after the unread bytes; false once nothing more came.
  // Throws as next() does for a read error.
  bool readMore() { return fill(); }

  // Reads on to the end of a plain file without keeping what it reads, so
  // that a read error past the lines used (or past a NUL) is still
  // reported, as it would be by reading the file whole. A pipe or a device
  // is left where it is: it may never end. Throws as next() does.
  void drain();

  // Where a NUL ended the text, once next() gave nullopt (and, for the
  // count of what follows it, after drain()); nextLine is the number the
  // caller would give the line after the last one it was given.
  std::optional<NulStop> nulStop(int nextLine) const;

 private:
  // Reads more after the unused bytes; false once nothing more came.
  bool fill();
  std::size_t readSome(char* into, std::size_t room);

  std::string path_;
  std::unique_ptr<NativeInput> input_;
  std::size_t maxLineBytes_;
  std::string buffer_;
  std::size_t begin_ = 0;    // the first unused byte
  std::size_t end_ = 0;      // one past the last byte read
  std::size_t scanned_ = 0;  // bytes from begin_ up to here hold no line end
  bool atEnd_ = false;       // the end of the file or a NUL was read
  bool fileEnded_ = false;   // the end of the file itself: nothing is left to drain
  bool nul_ = false;         // a NUL, not the end of the file, ended the text
  bool cutLine_ = false;     // the last line given had no line end
  std::uint64_t afterNul_ = 0;
};

// Text already in memory read as a plain file would be; text must outlive
// the input.
std::unique_ptr<NativeInput> TextAsInput(std::string_view text);

}  // namespace orbilog
