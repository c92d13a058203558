// A byte string of 16 bytes that holds up to 15 bytes in place, so that a
// million transponder captions ("11362 H 22000") cost no allocation each.
// Longer texts live on the heap. It reads as a std::string_view.
//
// Layout of bytes_:
//   in place: [0..14] the bytes, [15] their count (0..15)
//   on heap:  [0..7] a pointer to the block, [15] kOnHeap
//             block: std::size_t count, then the bytes
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

namespace orbilog {

class CompactText {
 public:
  CompactText() noexcept { bytes_[kTag] = 0; }
  CompactText(std::string_view text) { assign(text); }
  CompactText(const char* text) { assign(std::string_view(text)); }
  CompactText(const std::string& text) { assign(std::string_view(text)); }
  CompactText(const CompactText& other) { assign(other.view()); }
  CompactText(CompactText&& other) noexcept {
    std::memcpy(bytes_, other.bytes_, kSize);
    other.bytes_[kTag] = 0;
  }
  CompactText& operator=(const CompactText& other);
  CompactText& operator=(CompactText&& other) noexcept;
  CompactText& operator=(std::string_view text);
  CompactText& operator=(const char* text) { return *this = std::string_view(text); }
  CompactText& operator=(const std::string& text) { return *this = std::string_view(text); }
  ~CompactText() {
    if (onHeap())
      release();
  }

  // Takes size bytes (at most 15) from bytes, of which 16 may be read: one
  // fixed copy, for texts built in a buffer.
  void assignShort(const char* bytes, std::size_t size) noexcept {
    if (onHeap())
      release();
    std::memcpy(bytes_, bytes, kSize);
    bytes_[kTag] = static_cast<unsigned char>(size);
  }
  static constexpr std::size_t kShortSize = 15;
  // Takes the 16 bytes of an in-place text as two words in the machine's
  // byte order, the count (at most 15) in the last byte: for a text put
  // together in registers.
  void assignPacked(std::uint64_t low, std::uint64_t high) noexcept {
    if (onHeap())
      release();
    std::memcpy(bytes_, &low, 8);
    std::memcpy(bytes_ + 8, &high, 8);
  }

  const char* data() const noexcept {
    return onHeap() ? heapData() : reinterpret_cast<const char*>(bytes_);
  }
  std::size_t size() const noexcept { return onHeap() ? heapSize() : bytes_[kTag]; }
  bool empty() const noexcept { return size() == 0; }
  std::string_view view() const noexcept { return {data(), size()}; }
  operator std::string_view() const noexcept { return view(); }
  std::string str() const { return std::string(view()); }

  friend bool operator==(const CompactText& a, std::string_view b) noexcept {
    return a.view() == b;
  }
  // A text, a literal or a string is compared as it is, without going
  // through a conversion, so that a comparison and its reverse are one call.
  friend bool operator==(const CompactText& a, const CompactText& b) noexcept {
    return a.view() == b.view();
  }
  friend bool operator==(const CompactText& a, const char* b) noexcept {
    return a.view() == std::string_view(b);
  }
  friend bool operator==(const CompactText& a, const std::string& b) noexcept {
    return a.view() == b;
  }

 private:
  static constexpr std::size_t kSize = 16;
  static constexpr std::size_t kTag = kSize - 1;
  static constexpr unsigned char kOnHeap = 0xff;

  bool onHeap() const noexcept { return bytes_[kTag] == kOnHeap; }
  char* block() const noexcept;
  const char* heapData() const noexcept;
  std::size_t heapSize() const noexcept;
  void assign(std::string_view text);
  void release() noexcept;

  // Bytes, not a pointer member, so that a record holding one needs no
  // padding before it.
  unsigned char bytes_[kSize];
};

std::ostream& operator<<(std::ostream& out, const CompactText& text);

}  // namespace orbilog
