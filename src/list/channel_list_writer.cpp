/*
 * Turns satellite and transponder records into the tab-separated text of a channel list: the model
 * line, then each satellite's line followed by those of its transponders, and an empty line at the
 * end. Two appenders hold the layout of a line, so a whole list, a single node and the length
 * check agree byte for byte. Saving builds the full text in memory before the file writer is
 * called.
 */
#include <cstring>

#include "channel_list.h"
#include "data/number_conversion.h"
#include "platform/whole_file_writer.h"
#include "rules/polarity.h"
#include "rules/position.h"

namespace orbilog {
namespace {

constexpr const char* kLineEnd = "\r\n";

void AppendInt(std::string& out, std::int32_t value) {
  out += std::to_string(value);
}

// Ten fields: the name, two LNB values, the position with its W or E, and six numbers. ParseLine
// in list_fragment.cpp knows a satellite by that count.
void AppendSatellite(std::string& out, const TSatRecord& sat) {
  out += sat.Name;
  for (std::int32_t value : {sat.LnbLow, sat.LnbHigh}) {
    out += '\t';
    AppendInt(out, value);
  }
  out += '\t';
  out += LongitudeText(sat.Longitude);
  out += IsWest(sat.West) ? 'W' : 'E';
  for (std::int32_t value : {sat.Tone22k, sat.ModeOrBand, sat.Diseqc10Port, sat.Diseqc11Port,
                             sat.IfChannel, sat.CenterFreq}) {
    out += '\t';
    AppendInt(out, value);
  }
  out += kLineEnd;
}

void AppendTransponder(std::string& out, const TTpRecord& tp) {
  out += '\t';
  AppendInt(out, tp.Freq);
  out += '\t';
  AppendInt(out, tp.SymbolRate);
  out += '\t';
  out += PolarityLetter(tp.Polarity);
  out += kLineEnd;
}

}  // namespace

bool FitsListLine(const TSatRecord& sat) {
  // Nine numbers and a position come nowhere near this: most names need
  // no line made to know.
  constexpr std::size_t kOtherFields = 256;
  if (sat.Name.size() + kOtherFields <= LineReader::kMaxLineBytes)
    return true;
  std::string line;
  AppendSatellite(line, sat);
  // The limit is on the line without its CR LF, so those two bytes are taken off.
  return line.size() - std::strlen(kLineEnd) <= LineReader::kMaxLineBytes;
}

std::string FormatSatelliteLines(const SatNode& sat) {
  std::string out;
  AppendSatellite(out, sat.Record);
  for (const TpNode& tp : sat.Children)
    AppendTransponder(out, tp.Record);
  return out;
}

std::string FormatTransponderLine(const TTpRecord& tp) {
  std::string out;
  AppendTransponder(out, tp);
  return out;
}

std::string FormatChannelList(const SatelliteTree& tree, DeviceModel model) {
  std::string out;
  // Only an estimate, to save regrowth: 2 satellites with 10 transponders in all reserve 16 + 128
  // + 240 = 384 bytes.
  out.reserve(16 + tree.satelliteCount() * 64 + tree.transponderCount() * 24);
  out += ModelId(model);
  out += kLineEnd;
  for (const auto& sat : tree) {
    AppendSatellite(out, sat->Record);
    for (const TpNode& tp : sat->Children)
      AppendTransponder(out, tp.Record);
  }
  out += kLineEnd;
  return out;
}

void WriteChannelList(const SatelliteTree& tree, DeviceModel model, const std::string& path) {
  WriteWholeFile(path, FormatChannelList(tree, model));
}

}  // namespace orbilog
