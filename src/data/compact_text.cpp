#include "compact_text.h"

#include <ostream>

namespace orbilog {

char* CompactText::block() const noexcept {
  char* pointer;
  std::memcpy(&pointer, bytes_, sizeof pointer);
  return pointer;
}

const char* CompactText::heapData() const noexcept {
  return block() + sizeof(std::size_t);
}

std::size_t CompactText::heapSize() const noexcept {
  std::size_t count;
  std::memcpy(&count, block(), sizeof count);
  return count;
}

void CompactText::assign(std::string_view text) {
  if (text.size() < kSize) {
    // An empty view may have no data at all, which memcpy may not be given.
    if (!text.empty())
      std::memcpy(bytes_, text.data(), text.size());
    bytes_[kTag] = static_cast<unsigned char>(text.size());
    return;
  }
  char* pointer = new char[sizeof(std::size_t) + text.size()];
  const std::size_t count = text.size();
  std::memcpy(pointer, &count, sizeof count);
  std::memcpy(pointer + sizeof count, text.data(), count);
  std::memcpy(bytes_, &pointer, sizeof pointer);
  bytes_[kTag] = kOnHeap;
}

void CompactText::release() noexcept {
  if (onHeap())
    delete[] block();
  bytes_[kTag] = 0;
}

CompactText& CompactText::operator=(const CompactText& other) {
  if (this != &other)
    *this = other.view();
  return *this;
}

CompactText& CompactText::operator=(CompactText&& other) noexcept {
  if (this != &other) {
    release();
    std::memcpy(bytes_, other.bytes_, kSize);
    other.bytes_[kTag] = 0;
  }
  return *this;
}

CompactText& CompactText::operator=(std::string_view text) {
  // The text may be this one's own bytes: copy before letting them go.
  CompactText fresh(text);
  return *this = std::move(fresh);
}

std::ostream& operator<<(std::ostream& out, const CompactText& text) {
  return out << text.view();
}

}  // namespace orbilog
