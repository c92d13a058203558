#include "line_reader.h"

#include <cstring>
#include <utility>

#include "native_files.h"

namespace orbilog {

LineTooLong::LineTooLong(std::size_t maxBytes)
    : Error("line longer than " + std::to_string(maxBytes) + " bytes") {}

std::string NulStopWarning(const NulStop& stop, std::string_view what) {
  std::string text = "the " + std::string(what) + " ends at a NUL byte; ";
  if (!stop.BytesAfter)
    return text + "what follows it is not read";
  const std::uint64_t n = *stop.BytesAfter;
  return text + std::to_string(n) + (n == 1 ? " byte after it is" : " bytes after it are") +
         " not read";
}

namespace {

// A piece no larger than the plain file it reads: a small list costs no
// large buffer to fill with fresh pages.
std::size_t PieceFor(std::size_t pieceSize, NativeInput& input) {
  std::size_t size = pieceSize < 2 ? 2 : pieceSize;
  if (const std::optional<std::uint64_t> rest = input.regular() ? input.rest() : std::nullopt;
      rest && *rest + 1 < size)
    size = static_cast<std::size_t>(*rest) + 2;
  return size;
}

}  // namespace

LineReader::LineReader(const std::string& path, std::size_t pieceSize, std::size_t maxLineBytes)
    : path_(path), maxLineBytes_(maxLineBytes) {
  if (int error = OpenNativeInput(path, input_))
    ThrowReadError(path, false, error);
  buffer_.assign(PieceFor(pieceSize, *input_), '\0');
}

LineReader::LineReader(const std::string& path, std::unique_ptr<NativeInput> input,
                       std::size_t pieceSize, std::size_t maxLineBytes)
    : path_(path), input_(std::move(input)), maxLineBytes_(maxLineBytes) {
  buffer_.assign(PieceFor(pieceSize, *input_), '\0');
}

LineReader::~LineReader() = default;

std::size_t LineReader::readSome(char* into, std::size_t room) {
  std::size_t got = 0;
  if (int error = input_->read(into, room, got))
    ThrowReadError(path_, true, error);
  return got;
}

bool LineReader::fill() {
  if (atEnd_)
    return false;
  // The unused bytes move to the front; a line longer than the buffer
  // makes it grow.
  const std::size_t kept = end_ - begin_;
  std::memmove(buffer_.data(), buffer_.data() + begin_, kept);
  scanned_ -= begin_;
  begin_ = 0;
  end_ = kept;
  if (kept == buffer_.size())
    buffer_.resize(buffer_.size() * 2);
  const std::size_t got = readSome(buffer_.data() + end_, buffer_.size() - end_);
  const void* nul = std::memchr(buffer_.data() + end_, '\0', got);
  if (got == 0 || nul != nullptr)
    atEnd_ = true;
  if (nul != nullptr) {
    nul_ = true;
    afterNul_ =
        got - static_cast<std::size_t>(static_cast<const char*>(nul) - (buffer_.data() + end_)) - 1;
  }
  if (got == 0)
    fileEnded_ = true;
  end_ =
      nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - buffer_.data()) : end_ + got;
  return got != 0;
}

void LineReader::exchangeBuffer(std::string& spare) {
  const std::size_t kept = end_ - begin_;
  if (spare.size() < buffer_.size())
    spare.resize(buffer_.size());
  std::memcpy(spare.data(), buffer_.data() + begin_, kept);
  buffer_.swap(spare);
  scanned_ -= begin_;
  begin_ = 0;
  end_ = kept;
}

std::optional<std::string_view> LineReader::next() {
  for (;;) {
    // One pass over the bytes for either line end: lines are short, and
    // each byte is looked at once, however CR and LF are mixed.
    const char* const data = buffer_.data();
    std::size_t stop = scanned_;
    while (stop < end_ && data[stop] != '\n' && data[stop] != '\r')
      ++stop;
    scanned_ = stop;
    if (stop - begin_ > maxLineBytes_)
      throw LineTooLong(maxLineBytes_);
    // A CR at the end of what was read may be the first half of CR LF.
    if (stop < end_ && (data[stop] == '\n' || stop + 1 < end_ || atEnd_)) {
      std::string_view line(data + begin_, stop - begin_);
      begin_ = stop + 1;
      if (data[stop] == '\r' && begin_ < end_ && data[begin_] == '\n')
        ++begin_;
      scanned_ = begin_;
      return line;
    }
    if (atEnd_) {
      if (begin_ == end_)
        return std::nullopt;
      std::string_view line(data + begin_, end_ - begin_);
      begin_ = scanned_ = end_;
      cutLine_ = true;
      return line;
    }
    fill();
  }
}

std::optional<std::string_view> LineReader::next(int line) {
  try {
    return next();
  } catch (LineTooLong& e) {
    e.setLine(line);
    throw;
  }
}

void LineReader::drain() {
  begin_ = end_ = scanned_ = 0;
  atEnd_ = true;
  // Once the end was read, a terminal would wait for a second one.
  if (!input_->regular())
    return;
  // A plain file's size tells what is left: a NUL at the start of a large
  // file, or of a disk image opened by mistake, is not read on for that.
  if (const std::optional<std::uint64_t> rest = input_->rest(); rest && nul_ && !fileEnded_) {
    afterNul_ += *rest;
    fileEnded_ = true;
  }
  while (!fileEnded_) {
    const std::size_t got = readSome(buffer_.data(), buffer_.size());
    fileEnded_ = got == 0;
    if (nul_)
      afterNul_ += got;
  }
}

std::optional<NulStop> LineReader::nulStop(int nextLine) const {
  if (!nul_)
    return std::nullopt;
  NulStop stop;
  stop.Line = cutLine_ ? nextLine - 1 : nextLine;
  if (fileEnded_)
    stop.BytesAfter = afterNul_;
  return stop;
}

namespace {

class TextInput : public NativeInput {
 public:
  explicit TextInput(std::string_view text) : text_(text) {}
  int read(char* data, std::size_t size, std::size_t& got) override {
    got = text_.copy(data, size);
    text_.remove_prefix(got);
    return 0;
  }
  bool regular() const override { return true; }

 private:
  std::string_view text_;
};

}  // namespace

std::unique_ptr<NativeInput> TextAsInput(std::string_view text) {
  return std::make_unique<TextInput>(text);
}

}  // namespace orbilog
