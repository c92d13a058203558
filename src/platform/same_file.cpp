// Telling whether two paths name one file, case-blind folders included.
#include "same_file.h"

#include <cstdint>
#include <filesystem>

#include "file_system.h"
#include "native_path.h"

namespace orbilog {
namespace {

// The lower case of a code point that has exactly one other case in the
// alphabets the program's users write names in; any other comes back as it
// is.
char32_t LowerLetter(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
    return c + 0x20;
  const bool evenUpper =
      (c >= 0x100 && c <= 0x137 && c != 0x130 && c != 0x131) || (c >= 0x14A && c <= 0x177);
  const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if ((evenUpper && c % 2 == 0) || (oddUpper && c % 2 == 1))
    return c + 1;
  if (c == 0x178)
    return 0xFF;
  if ((c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
    return c + 0x20;
  if (c >= 0x400 && c <= 0x40F)
    return c + 0x50;
  return c;
}

// A byte that starts no well-formed sequence stands for itself, past every
// code point, so that it equals only the same byte and is no letter.
constexpr char32_t kLoneByte = 0x110000;

// The code point at text[i] and how many bytes it takes.
char32_t NextCodePoint(std::string_view text, std::size_t i, std::size_t& length) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char first = byte(i);
  length = 1;
  if (first < 0x80)
    return first;
  if (first < 0xC2 || first > 0xEF)
    return kLoneByte + first;
  const std::size_t need = first < 0xE0 ? 2 : 3;
  if (i + need > text.size())
    return kLoneByte + first;
  char32_t code = first & (need == 2 ? 0x1F : 0x0F);
  for (std::size_t k = 1; k < need; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80)
      return kLoneByte + first;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  if (need == 3 && code < 0x800)
    return kLoneByte + first;
  length = need;
  return code;
}

struct Split {
  std::string Folder;
  std::string Name;
};

Split SplitPath(const std::string& absolute) {
  const std::filesystem::path path = NativePath(absolute);
  return {PathText(path.parent_path()), PathText(path.filename())};
}

}  // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    std::size_t la = 0;
    std::size_t lb = 0;
    const char32_t ca = NextCodePoint(a, i, la);
    const char32_t cb = NextCodePoint(b, j, lb);
    if (LowerLetter(ca) != LowerLetter(cb))
      return false;
    i += la;
    j += lb;
  }
  return i == a.size() && j == b.size();
}

bool IsSameFileIn(FolderView& view, const std::string& a, const std::string& b) {
  if (view.sameInode(a, b))
    return true;
  if (!view.exists(a) || !view.exists(b))
    return false;
  const std::string fullA = view.absolute(a);
  const std::string fullB = view.absolute(b);
  if (fullA == fullB)
    return true;
  const Split partsA = SplitPath(fullA);
  const Split partsB = SplitPath(fullB);
  if (partsA.Name.empty() || !EqualIgnoringCase(partsA.Name, partsB.Name))
    return false;
  // The root is its own folder: nothing above it to tell apart.
  if (partsA.Folder == fullA || partsB.Folder == fullB)
    return false;
  if (partsA.Folder != partsB.Folder && !IsSameFileIn(view, partsA.Folder, partsB.Folder))
    return false;
  // Both spellings open; a folder that tells case apart lists each of them.
  // Windows' folders are no exception: one set to tell case apart holds two
  // files, and any other lists one spelling alone.
  return !view.listed(partsA.Folder, partsA.Name) || !view.listed(partsA.Folder, partsB.Name);
}

namespace {

class NativeFolderView : public FolderView {
 public:
  bool sameInode(const std::string& a, const std::string& b) override {
    std::error_code ec;
    return std::filesystem::equivalent(NativePath(a), NativePath(b), ec) && !ec;
  }
  bool exists(const std::string& path) override {
    std::error_code ec;
    return std::filesystem::exists(NativePath(path), ec) && !ec;
  }
  bool listed(const std::string& folder, const std::string& name) override {
    std::error_code ec;
    // A listing that cannot be read proves nothing: take the name as listed,
    // so that only a folder seen to be case-blind joins two spellings.
    std::filesystem::directory_iterator entries(NativePath(folder), ec);
    if (ec)
      return true;
    for (const std::filesystem::directory_iterator end; entries != end; entries.increment(ec)) {
      if (PathText(entries->path().filename()) == name)
        return true;
    }
    return ec.value() != 0;
  }
  std::string absolute(const std::string& path) override {
    std::error_code ec;
    const auto full = std::filesystem::absolute(NativePath(path), ec);
    return ec ? path : PathText(full.lexically_normal());
  }
};

}  // namespace

FolderView& RealFolderView() {
  static NativeFolderView view;
  return view;
}

bool IsSameFile(const std::string& a, const std::string& b) {
  return IsSameFileIn(RealFolderView(), a, b);
}

}  // namespace orbilog
