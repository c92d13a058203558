/*
 * Gathers a stream's UTF-8 and hands it to the console as UTF-16. ConsoleStream swaps a
 * ConsoleBuffer into the stream, whose characters then collect until a flush or the size limit
 * calls sync(), which converts and writes them. The stream must outlive its ConsoleStream, which
 * puts the first buffer back.
 */
#include "windows_console.h"

#include <windows.h>

#include <algorithm>

namespace orbilog {
namespace {

// A console takes no more than this at once on older Windows.
constexpr std::size_t kMostAtOnce = 8192;

// Flushed at this size, so that a large output needs no large buffer.
constexpr std::size_t kPendingLimit = 64 * 1024;

}  // namespace

// NUL is a character device as well, but GetConsoleMode fails for it.
bool IsConsole(void* handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

ConsoleBuffer::~ConsoleBuffer() {
  sync();
  write(text_.finish());
}

ConsoleBuffer::int_type ConsoleBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof()))
    return traits_type::not_eof(c);
  pending_.push_back(traits_type::to_char_type(c));
  if (pending_.size() >= kPendingLimit && sync() != 0)
    return traits_type::eof();
  return c;
}

std::streamsize ConsoleBuffer::xsputn(const char* data, std::streamsize size) {
  pending_.append(data, static_cast<std::size_t>(size));
  if (pending_.size() >= kPendingLimit && sync() != 0)
    return 0;
  return size;
}

int ConsoleBuffer::sync() {
  const std::u16string text = text_.convert(pending_);
  // Cleared before the write, so text that fails is dropped rather than repeated by the next
  // sync().
  pending_.clear();
  return write(text) ? 0 : -1;
}

bool ConsoleBuffer::write(const std::u16string& text) {
  static_assert(sizeof(wchar_t) == sizeof(char16_t));
  const auto* data = reinterpret_cast<const wchar_t*>(text.data());
  std::size_t left = text.size();
  while (left > 0) {
    // If unit 8192 of a longer text is a high surrogate, 8191 units go now and the pair starts the
    // next call.
    std::size_t chunk = std::min(left, kMostAtOnce);
    // A character of two halves goes whole.
    if (chunk < left && IS_HIGH_SURROGATE(data[chunk - 1]))
      --chunk;
    DWORD written = 0;
    if (!WriteConsoleW(console_, data, static_cast<DWORD>(chunk), &written, nullptr) ||
        written == 0)
      return false;
    data += written;
    left -= written;
  }
  return true;
}

ConsoleStream::ConsoleStream(std::ostream& stream, void* handle) : stream_(stream) {
  if (!IsConsole(handle))
    return;
  buffer_ = std::make_unique<ConsoleBuffer>(handle);
  original_ = stream.rdbuf(buffer_.get());
}

ConsoleStream::~ConsoleStream() {
  // Runs before buffer_ is destroyed, so the stream never points to a dead buffer.
  if (buffer_)
    stream_.rdbuf(original_);
}

}  // namespace orbilog
