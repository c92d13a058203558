// Enigma2's satellites.xml, through expat:
//
//   <satellites>
//     <sat name="Astra 19.2E" flags="1" position="192">
//       <transponder frequency="11362000" symbol_rate="22000000" polarization="0" .../>
//     </sat>
//   </satellites>
//
// Frequency in kHz, symbol rate in symbols per second, polarization 0 H,
// 1 V, 2 L, 3 R, position in signed tenths of a degree, east positive.
#include <expat.h>

#include <charconv>
#include <cstring>
#include <memory>

#include "data/byte_mapping.h"
#include "data/error.h"
#include "scan_import.h"

namespace orbilog {
namespace {

struct XmlState {
  XML_Parser parser;
  const std::string& path;
  ImportWarnings& warnings;
  std::vector<ScanSatellite> satellites;
  bool inSat = false;
  bool sawSatellites = false;

  std::string where() const {
    return path + ":" + std::to_string(XML_GetCurrentLineNumber(parser));
  }
};

const char* Attribute(const XML_Char** attributes, const char* name) {
  for (const XML_Char** a = attributes; *a != nullptr; a += 2) {
    if (std::strcmp(a[0], name) == 0)
      return a[1];
  }
  return nullptr;
}

std::optional<std::int64_t> Number(const char* text) {
  if (text == nullptr)
    return std::nullopt;
  std::int64_t value = 0;
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, value);
  if (ec != std::errc() || ptr != end)
    return std::nullopt;
  return value;
}

// The name's UTF-8 as bytes of the editor's 8-bit mapping.
std::string NameBytes(const char* utf8, XmlState& state) {
  std::string bytes;
  bool lost = false;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8); *p != 0;) {
    char32_t c = *p;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    c &= extra == 0 ? 0x7Fu : (0x3Fu >> extra);
    ++p;
    for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i, ++p)
      c = (c << 6) | (*p & 0x3F);
    auto byte = ByteOfCharacter(c);
    bytes.push_back(byte ? static_cast<char>(*byte) : '?');
    lost = lost || !byte;
  }
  if (lost) {
    state.warnings.push_back({state.where(), "name \"" + std::string(utf8) +
                                                 "\" has characters the editor cannot hold; "
                                                 "they became \"?\""});
  }
  return bytes;
}

void StartSat(XmlState& state, const XML_Char** attributes) {
  auto position = Number(Attribute(attributes, "position"));
  const char* name = Attribute(attributes, "name");
  ScanSatellite sat;
  sat.Where = state.where();
  sat.Name = name ? NameBytes(name, state) : "";
  if (!position || *position < -1800 || *position > 3600) {
    state.warnings.push_back({sat.Where, "satellite without a valid position, taken as 0.0E"});
  }
  sat.Position = position && *position >= -1800 && *position <= 3600
                     ? static_cast<std::int32_t>(*position)
                     : 0;
  state.satellites.push_back(std::move(sat));
  state.inSat = true;
}

void StartTransponder(XmlState& state, const XML_Char** attributes) {
  if (!state.inSat) {
    state.warnings.push_back({state.where(), "transponder outside a <sat>, skipped"});
    return;
  }
  auto freq = Number(Attribute(attributes, "frequency"));
  auto rate = Number(Attribute(attributes, "symbol_rate"));
  auto pol = Number(Attribute(attributes, "polarization"));
  if (!freq || !rate || !pol || *pol < 0 || *pol > 3) {
    state.warnings.push_back({state.where(),
                              "transponder without a valid frequency, symbol "
                              "rate or polarization, skipped"});
    return;
  }
  state.satellites.back().Transponders.push_back({*freq, *rate, "HVLR"[*pol], state.where()});
}

void XMLCALL OnStart(void* data, const XML_Char* element, const XML_Char** attributes) {
  auto& state = *static_cast<XmlState*>(data);
  if (std::strcmp(element, "satellites") == 0)
    state.sawSatellites = true;
  if (std::strcmp(element, "sat") == 0)
    StartSat(state, attributes);
  if (std::strcmp(element, "transponder") == 0)
    StartTransponder(state, attributes);
}

void XMLCALL OnEnd(void* data, const XML_Char* element) {
  auto& state = *static_cast<XmlState*>(data);
  if (std::strcmp(element, "sat") == 0)
    state.inSat = false;
}

}  // namespace

std::vector<ScanSatellite> ReadSatellitesXml(const std::string& text, const std::string& path,
                                             ImportWarnings& warnings) {
  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                      XML_ParserFree);
  if (!parser)
    throw Error(path + ": out of memory");
  XmlState state{parser.get(), path, warnings, {}};
  XML_SetUserData(parser.get(), &state);
  XML_SetElementHandler(parser.get(), OnStart, OnEnd);
  if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE) ==
      XML_STATUS_ERROR) {
    throw Error(path + ":" + std::to_string(XML_GetCurrentLineNumber(parser.get())) + ": " +
                XML_ErrorString(XML_GetErrorCode(parser.get())));
  }
  if (!state.sawSatellites)
    throw Error(path + ": not a DVB-S scan table or satellites.xml");
  return std::move(state.satellites);
}

}  // namespace orbilog
