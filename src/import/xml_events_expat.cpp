// XML events through expat.
#include <expat.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/error.h"
#include "xml_events.h"

namespace orbilog {
namespace {

// Feeds a document already in memory to an XmlHandler as start and end events, in document order.
// ReadXmlEvents keeps this state on its stack and gives expat its address; OnStart and OnEnd get
// it back as data while XML_Parse runs.
struct ExpatState {
  XML_Parser parser;
  XmlHandler& handler;
  std::vector<XmlAttribute> attributes;  // reused from element to element
};

void XMLCALL OnStart(void* data, const XML_Char* element, const XML_Char** attributes) {
  auto& state = *static_cast<ExpatState*>(data);
  state.attributes.clear();
  // Names and values alternate and one null ends the array, so steps of two land on it.
  for (const XML_Char** a = attributes; *a != nullptr; a += 2)
    state.attributes.push_back({a[0], a[1]});
  state.handler.startElement(element, state.attributes,
                             static_cast<long>(XML_GetCurrentLineNumber(state.parser)));
}

void XMLCALL OnEnd(void* data, const XML_Char* element) {
  static_cast<ExpatState*>(data)->handler.endElement(element);
}

}  // namespace

void ReadXmlEvents(const std::string& text, const std::string& path, XmlHandler& handler) {
  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                      XML_ParserFree);
  if (!parser)
    throw Error(path + ": out of memory");
  ExpatState state{parser.get(), handler, {}};
  XML_SetUserData(parser.get(), &state);
  XML_SetElementHandler(parser.get(), OnStart, OnEnd);
  // expat takes an int length, so a document past 2 GB goes in pieces.
  constexpr std::size_t kPiece = std::size_t{1} << 26;
  // The loop ends from inside, so an empty text still gets one final call, where expat reports the
  // missing element. 150 MiB goes as 64, 64 and 22; exactly 64 MiB is one piece, already last, so
  // at never passes the size and the subtraction cannot wrap.
  for (std::size_t at = 0;; at += kPiece) {
    const std::size_t size = std::min(kPiece, text.size() - at);
    const bool last = at + size == text.size();
    if (XML_Parse(parser.get(), text.data() + at, static_cast<int>(size), last) ==
        XML_STATUS_ERROR) {
      throw Error(path + ":" + std::to_string(XML_GetCurrentLineNumber(parser.get())) + ": " +
                  XML_ErrorString(XML_GetErrorCode(parser.get())));
    }
    if (last)
      break;
  }
}

}  // namespace orbilog
