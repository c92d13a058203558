// XML events through XmlLite, the XML reader that every Windows since XP
// carries in xmllite.dll. MinGW ships no import library for it, so the one
// entry point is looked up when the first document is read.
#include <shlwapi.h>
#include <windows.h>
#include <xmllite.h>

#include <cctype>
#include <cstdio>
#include <vector>

#include "data/byte_order_mark.h"
#include "platform/error.h"
#include "platform/windows_text.h"
#include "xml_events.h"

namespace orbilog {
namespace {

using CreateXmlReaderFunction = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);

CreateXmlReaderFunction CreateReaderEntry() {
  static CreateXmlReaderFunction entry = [] {
    // From the system's folder only: a DLL of that name beside the program,
    // in a Downloads folder say, must not be run instead.
    HMODULE dll = LoadLibraryExW(L"xmllite.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return dll ? reinterpret_cast<CreateXmlReaderFunction>(
                     reinterpret_cast<void*>(GetProcAddress(dll, "CreateXmlReader")))
               : nullptr;
  }();
  return entry;
}

// Releases a COM object when it goes out of scope.
template <typename T>
struct Released {
  T* object = nullptr;
  ~Released() {
    if (object)
      object->Release();
  }
  T* operator->() const { return object; }
};

std::string Text(const wchar_t* text, UINT size) {
  return Narrow(std::wstring_view(text, size));
}

// What XmlLite said, by the name its codes go by; the codes are its own and
// the system has no texts for them.
std::string Problem(HRESULT result) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
  switch (static_cast<unsigned long>(result)) {
    case MX_E_ENCODING:
    case MX_E_ENCODINGSWITCH:
    case MX_E_ENCODINGSIGNATURE:
    case WC_E_ENCNAME:
      return std::string("unknown or wrong encoding (") + code + ")";
    case WC_E_DTDPROHIBITED:
      return std::string("document type definitions are not read (") + code + ")";
    case MX_E_INPUTEND:
      return std::string("no element found (") + code + ")";
    default:
      return std::string("not well-formed (") + code + ")";
  }
}

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// Where the declaration names the encoding: the name's first byte and
// its end, or nothing when there is no declaration or it names none.
bool DeclaredEncoding(const std::string& text, std::size_t& begin, std::size_t& end) {
  if (text.rfind("<?xml", 0) != 0)
    return false;
  const std::size_t close = text.find("?>");
  const std::size_t key = text.find("encoding", 0);
  if (close == std::string::npos || key == std::string::npos || key > close)
    return false;
  const std::size_t open = text.find_first_of("\"'", key);
  if (open == std::string::npos || open > close)
    return false;
  end = text.find(text[open], open + 1);
  begin = open + 1;
  return end != std::string::npos && end <= close;
}

// UTF-16, with or without its byte-order mark, as UTF-8. XmlLite reads
// UTF-16 itself on Windows, but not every build of it does so from a
// memory stream.
std::string FromUtf16(const std::string& text, bool little, std::size_t start) {
  std::wstring wide;
  wide.reserve(text.size() / 2);
  for (std::size_t i = start; i + 1 < text.size(); i += 2) {
    const auto first = static_cast<unsigned char>(text[i]);
    const auto second = static_cast<unsigned char>(text[i + 1]);
    wide.push_back(static_cast<wchar_t>(little ? first | (second << 8) : (first << 8) | second));
  }
  return Narrow(wide);
}

// Some XmlLite builds know only the Unicode encodings, while satellites.xml
// is often Latin-1. A document that says so is handed over as UTF-8, with
// its declaration saying that instead; its lines stay where they were. So
// is one in UTF-16.
std::string AsUnicode(const std::string& text) {
  const ByteOrderMark mark = MarkOf(text);
  const bool marked = IsUtf16(mark);
  const bool unmarked =
      text.rfind(std::string("<\0", 2), 0) == 0 || text.rfind(std::string("\0<", 2), 0) == 0;
  if (marked || unmarked) {
    const bool little = marked ? mark == ByteOrderMark::Utf16Little : text[0] == '<';
    std::string utf8 = FromUtf16(text, little, MarkLength(mark));
    std::size_t begin = 0, end = 0;
    if (DeclaredEncoding(utf8, begin, end))
      utf8.replace(begin, end - begin, "UTF-8");
    return utf8;
  }
  std::size_t begin = 0, end = 0;
  if (!DeclaredEncoding(text, begin, end))
    return text;
  std::string_view name(text.data() + begin, end - begin);
  if (!SameLetters(name, "ISO-8859-1") && !SameLetters(name, "latin1") &&
      !SameLetters(name, "US-ASCII"))
    return text;
  std::string converted = text.substr(0, begin) + "UTF-8";
  converted.reserve(text.size() + text.size() / 8);
  for (std::size_t i = end; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      converted.push_back(static_cast<char>(byte));
    } else {
      converted.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      converted.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return converted;
}

class LiteReader {
 public:
  LiteReader(IXmlReader* reader, XmlHandler& handler) : reader_(reader), handler_(handler) {}

  // The next node, or false at the document's end; a fault comes back in result.
  bool next(HRESULT& result) {
    XmlNodeType type;
    result = reader_->Read(&type);
    if (result != S_OK)
      return false;
    if (type == XmlNodeType_Element)
      return element(result);
    if (type == XmlNodeType_EndElement) {
      handler_.endElement(name());
    }
    return true;
  }

  long line() const {
    UINT line = 0;
    reader_->GetLineNumber(&line);
    return static_cast<long>(line);
  }

 private:
  std::string name() const {
    const wchar_t* text = nullptr;
    UINT size = 0;
    reader_->GetLocalName(&text, &size);
    return Text(text, size);
  }

  bool element(HRESULT& result) {
    const std::string elementName = name();
    const long at = line();
    const bool empty = reader_->IsEmptyElement();
    names_.clear();
    values_.clear();
    for (result = reader_->MoveToFirstAttribute(); result == S_OK;
         result = reader_->MoveToNextAttribute()) {
      const wchar_t* value = nullptr;
      UINT size = 0;
      reader_->GetValue(&value, &size);
      names_.push_back(name());
      values_.push_back(Text(value, size));
    }
    if (FAILED(result))
      return false;
    reader_->MoveToElement();
    attributes_.clear();
    for (std::size_t i = 0; i < names_.size(); ++i)
      attributes_.push_back({names_[i], values_[i]});
    handler_.startElement(elementName, attributes_, at);
    if (empty)
      handler_.endElement(elementName);
    result = S_OK;
    return true;
  }

  IXmlReader* reader_;
  XmlHandler& handler_;
  std::vector<std::string> names_, values_;
  std::vector<XmlAttribute> attributes_;
};

}  // namespace

void ReadXmlEvents(const std::string& text, const std::string& path, XmlHandler& handler) {
  CreateXmlReaderFunction create = CreateReaderEntry();
  if (create == nullptr)
    throw Error(path + ": this system has no XML reader (xmllite.dll)");
  Released<IXmlReader> reader;
  if (FAILED(create(__uuidof(IXmlReader), reinterpret_cast<void**>(&reader.object), nullptr)))
    throw Error(path + ": out of memory");
  const std::string unicode = AsUnicode(text);
  if (unicode.size() > 0xFFFFFFFFu)
    throw Error(path + ": too large for the XML reader");
  Released<IStream> stream{SHCreateMemStream(reinterpret_cast<const BYTE*>(unicode.data()),
                                             static_cast<UINT>(unicode.size()))};
  if (stream.object == nullptr || FAILED(reader->SetInput(stream.object)))
    throw Error(path + ": out of memory");
  LiteReader events(reader.object, handler);
  HRESULT result = S_OK;
  while (events.next(result)) {
  }
  if (FAILED(result))
    throw Error(path + ":" + std::to_string(events.line()) + ": " + Problem(result));
}

}  // namespace orbilog
