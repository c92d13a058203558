// Made by xml_events_expat.cpp.
//
// The start and end of each element of an XML document, read by expat on
// every system, with names and values in UTF-8 and entities resolved.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orbilog {

struct XmlAttribute {
  std::string_view Name;
  std::string_view Value;
};

class XmlHandler {
 public:
  virtual ~XmlHandler() = default;
  // line is the element's line in the document, counted from 1. The views
  // stay valid only during the call.
  virtual void startElement(std::string_view name, std::span<const XmlAttribute> attributes,
                            long line) = 0;
  virtual void endElement(std::string_view name) = 0;
};

// Reads the whole document, calling handler for each element in order. A
// document that is not well-formed throws Error "PATH:LINE: WHAT IS WRONG",
// after the calls for what came before the fault.
void ReadXmlEvents(const std::string& text, const std::string& path, XmlHandler& handler);

}  // namespace orbilog
