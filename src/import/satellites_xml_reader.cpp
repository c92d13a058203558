// Enigma2's satellites.xml:
//
//   <satellites>
//     <sat name="Astra 19.2E" flags="1" position="192">
//       <transponder frequency="11362000" symbol_rate="22000000" polarization="0" .../>
//     </sat>
//   </satellites>
//
// Frequency in kHz, symbol rate in symbols per second, polarization 0 H,
// 1 V, 2 L, 3 R, position in signed tenths of a degree, east positive.
#include <charconv>
#include <optional>

#include "data/byte_mapping.h"
#include "platform/error.h"
#include "scan_import.h"
#include "xml_events.h"

namespace orbilog {
namespace {

// Tells a missing attribute from an empty one. The result is a view, not a copy, and is used up
// before startElement returns.
std::optional<std::string_view> Attribute(std::span<const XmlAttribute> attributes,
                                          std::string_view name) {
  for (const auto& a : attributes) {
    if (a.Name == name)
      return a.Value;
  }
  return std::nullopt;
}

// The whole text must be one integer: "-451" gives -451, while "19.2", "+192", " 192", an empty
// text or a value beyond 64 bits gives nothing.
std::optional<std::int64_t> Number(std::optional<std::string_view> text) {
  if (!text)
    return std::nullopt;
  std::int64_t value = 0;
  const char* end = text->data() + text->size();
  auto [ptr, ec] = std::from_chars(text->data(), end, value);
  if (ec != std::errc() || ptr != end)
    return std::nullopt;
  return value;
}

// Takes the parser's events in document order. A <sat> opens a satellite at the end of
// satellites_, and the transponders up to its end tag are added to that one.
class SatellitesXml : public XmlHandler {
 public:
  SatellitesXml(const std::string& path, ImportWarnings& warnings)
      : path_(path), warnings_(warnings) {}

  void startElement(std::string_view element, std::span<const XmlAttribute> attributes,
                    long line) override {
    // Set before the start functions run, as where() and the transponders' places take their line
    // from it.
    line_ = line;
    if (element == "satellites")
      sawSatellites_ = true;
    if (element == "sat")
      startSat(attributes);
    if (element == "transponder")
      startTransponder(attributes);
  }
  void endElement(std::string_view element) override {
    if (element == "sat")
      inSat_ = false;
  }

  bool sawSatellites() const { return sawSatellites_; }
  // Moves the list out, so it is called once, after parsing.
  std::vector<ScanSatellite> take() { return std::move(satellites_); }

 private:
  std::string where() const { return path_ + ":" + std::to_string(line_); }

  // The name's UTF-8 as bytes of the editor's 8-bit mapping.
  std::string nameBytes(std::string_view utf8) {
    bool lost = false;
    std::string bytes = Utf8AsBytes(utf8, &lost);
    if (lost)
      warnings_.push_back({where(), LostCharactersWarning(utf8)});
    return bytes;
  }

  void startSat(std::span<const XmlAttribute> attributes) {
    auto position = Number(Attribute(attributes, "position"));
    auto name = Attribute(attributes, "name");
    ScanSatellite sat;
    sat.Where = where();
    sat.Name = name ? nameBytes(*name) : "";
    // Tested in 64 bits before the cast below narrows it. The range takes in keys past 180
    // degrees, such as 1801, and positions counted eastward up to 360.0.
    const bool valid = position && *position >= -1800 && *position <= 3600;
    sat.Position = valid ? static_cast<std::int32_t>(*position) : 0;
    // ApplyEnigma2Names stands first so that it runs for valid positions too. It gives its own
    // warning when it takes the position from the name; this one is for satellites where neither
    // attribute nor name gives a position.
    if (!ApplyEnigma2Names(sat, valid, warnings_) && !valid)
      warnings_.push_back({sat.Where, "satellite without a valid position, taken as 0.0E"});
    satellites_.push_back(std::move(sat));
    // Set only after the push, so that while inSat_ holds, satellites_.back() is the open
    // satellite.
    inSat_ = true;
  }

  void startTransponder(std::span<const XmlAttribute> attributes) {
    if (!inSat_) {
      warnings_.push_back({where(), "transponder outside a <sat>, skipped"});
      return;
    }
    auto freq = Number(Attribute(attributes, "frequency"));
    auto rate = Number(Attribute(attributes, "symbol_rate"));
    auto pol = Number(Attribute(attributes, "polarization"));
    // The bounds on polarization also guard the index into "HVLR" below, where 2 picks 'L'.
    if (!freq || !rate || !pol || *pol < 0 || *pol > 3) {
      warnings_.push_back({where(),
                           "transponder without a valid frequency, symbol "
                           "rate or polarization, skipped"});
      return;
    }
    satellites_.back().Transponders.push_back(
        {*freq, *rate, "HVLR"[*pol], ReadPlace(file_, line_)});
  }

  // References: the path and the warnings must outlive the reader. path_ stays declared before
  // file_, which is initialized from it.
  const std::string& path_;
  const std::shared_ptr<const std::string> file_ = std::make_shared<const std::string>(path_);
  ImportWarnings& warnings_;
  std::vector<ScanSatellite> satellites_;
  long line_ = 0;
  bool inSat_ = false;
  bool sawSatellites_ = false;
};

}  // namespace

std::vector<ScanSatellite> ReadSatellitesXml(const std::string& text, const std::string& path,
                                             ImportWarnings& warnings) {
  SatellitesXml reader(path, warnings);
  ReadXmlEvents(text, path, reader);
  // An empty <satellites> element is accepted and gives no satellites; XML without that element is
  // refused, though warnings already added stay in the list.
  if (!reader.sawSatellites())
    throw Error(path + ": not a DVB-S scan table or satellites.xml");
  return reader.take();
}

}  // namespace orbilog
