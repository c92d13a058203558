/*
 * Puts the differences that CompareLists found into lines of text and one line of counts.
 * DifferenceLines follows the order of the differences, looks the records up by row in the two
 * trees and leaves the transponders to TransponderLines. The trees must be the ones that were
 * compared, with their rows unchanged, because the row numbers index straight into them.
 */
#include "compare_text.h"

#include "data/number_conversion.h"
#include "list/channel_list.h"
#include "rules/polarity.h"
#include "rules/position.h"

namespace orbilog {
namespace {

// Only exactly 1 takes the singular, so an empty satellite reads "0 transponders".
std::string Count(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// An empty what leaves out the colon, so that DifferenceLines can put a count in parentheses right
// after the name.
std::string Line(char mark, const std::string& where, const std::string& what) {
  std::string line(1, mark);
  line += ' ';
  line += where;
  if (!what.empty())
    line += ": " + what;
  return line;
}

// Called only for a satellite both lists have, so old and neu are not null. Each label is read
// from the side that has the row: {kNotThere, 3} reads neu->Children[3] and never touches old.
void TransponderLines(const SatelliteDifference& d, const SatNode* old, const SatNode* neu,
                      const std::string& where, std::vector<std::string>& lines) {
  // This may be the satellite's only line, when its transponders were sorted and nothing else
  // changed.
  if (d.TranspondersReordered)
    lines.push_back(Line('^', where, "transponders in another order"));
  for (const TransponderDifference& t : d.Transponders) {
    if (t.OldRow == kNotThere) {
      lines.push_back(Line('+', where, TransponderLabel(neu->Children[t.NewRow].Record)));
    } else if (t.NewRow == kNotThere) {
      lines.push_back(Line('-', where, TransponderLabel(old->Children[t.OldRow].Record)));
    } else {
      lines.push_back(Line('~', where,
                           TransponderLabel(old->Children[t.OldRow].Record) + " -> " +
                               TransponderLabel(neu->Children[t.NewRow].Record)));
    }
  }
}

}  // namespace

// The result points to a string literal, so it stays valid and must not be freed.
const char* FieldName(SatelliteField field, DeviceModel model) {
  switch (field) {
    case SatelliteField::Name:
      return "Name";
    case SatelliteField::LnbLow:
      return "LNB Low";
    case SatelliteField::LnbHigh:
      return "LNB High";
    case SatelliteField::Longitude:
      return "Longitude";
    case SatelliteField::Tone22k:
      return "22K";
    case SatelliteField::ModeOrBand:
      return model == DeviceModel::RX5173K ? "Band Type" : "DisEqC Mode";
    case SatelliteField::Diseqc10Port:
      return "DisEqC 1.0 Port";
    case SatelliteField::Diseqc11Port:
      return "DisEqC 1.1 Port";
    case SatelliteField::IfChannel:
      return "IF Chanel";
    case SatelliteField::CenterFreq:
      return "Center Freq";
  }
  // Reached only by a value outside the enum. The switch has no default, so compilers can warn
  // when a new field has no case.
  return "";
}

std::string FieldValue(SatelliteField field, const TSatRecord& sat) {
  switch (field) {
    case SatelliteField::Name:
      return sat.Name;
    case SatelliteField::Longitude:
      // Longitude and side make one text, so a change of side alone still shows, as 13.0E ->
      // 13.0W.
      return PositionText(sat.Longitude, IsWest(sat.West));
    case SatelliteField::LnbLow:
      return std::to_string(sat.LnbLow);
    case SatelliteField::LnbHigh:
      return std::to_string(sat.LnbHigh);
    case SatelliteField::Tone22k:
      return std::to_string(sat.Tone22k);
    case SatelliteField::ModeOrBand:
      return std::to_string(sat.ModeOrBand);
    case SatelliteField::Diseqc10Port:
      return std::to_string(sat.Diseqc10Port);
    case SatelliteField::Diseqc11Port:
      return std::to_string(sat.Diseqc11Port);
    case SatelliteField::IfChannel:
      return std::to_string(sat.IfChannel);
    case SatelliteField::CenterFreq:
      return std::to_string(sat.CenterFreq);
  }
  return {};
}

std::string SatelliteLabel(const TSatRecord& sat) {
  return PositionText(sat.Longitude, IsWest(sat.West)) + " " + sat.Name;
}

std::string TransponderLabel(const TTpRecord& tp) {
  return TransponderCaption(std::to_string(tp.Freq), PolarityLetter(tp.Polarity),
                            std::to_string(tp.SymbolRate));
}

std::vector<std::string> DifferenceLines(const ListDifferences& differences,
                                         const SatelliteTree& oldTree, const SatelliteTree& newTree,
                                         DeviceModel model) {
  std::vector<std::string> lines;
  if (differences.SatellitesReordered)
    lines.emplace_back("^ satellites in another order");
  for (const SatelliteDifference& d : differences.Satellites) {
    // kNotThere is the largest size_t and no real row, so it has to become a null pointer before
    // any lookup.
    const SatNode* old = d.OldRow == kNotThere ? nullptr : &oldTree.satellite(d.OldRow);
    const SatNode* neu = d.NewRow == kNotThere ? nullptr : &newTree.satellite(d.NewRow);
    if (old == nullptr || neu == nullptr) {
      // CompareLists sets at least one of the two rows, so when old is null neu is not.
      const SatNode& only = old ? *old : *neu;
      // A satellite in one list only gets a single line with its count, such as "- 13.0E Hotbird
      // (1 transponder)"; its transponders are not listed.
      lines.push_back(Line(old ? '-' : '+', SatelliteLabel(only.Record), "") + " (" +
                      Count(only.Children.size(), "transponder", "transponders") + ")");
      continue;
    }
    // The new record names the satellite on its lines, so a rename from A to B at 19.2E reads "~
    // 19.2E B: Name A -> B".
    const std::string where = SatelliteLabel(neu->Record);
    for (SatelliteField field : d.Fields) {
      lines.push_back(Line('~', where,
                           std::string(FieldName(field, model)) + " " +
                               FieldValue(field, old->Record) + " -> " +
                               FieldValue(field, neu->Record)));
    }
    TransponderLines(d, old, neu, where, lines);
  }
  return lines;
}

std::string CountsLine(const ListDifferences& differences) {
  // A list that was only reordered is not the same, so it goes on to the counts, all of them 0,
  // and ends in "; in another order".
  if (differences.same())
    return "the lists are the same";
  const DifferenceCounts& c = differences.Counts;
  std::string line = "satellites: " + std::to_string(c.SatellitesAdded) + " added, " +
                     std::to_string(c.SatellitesRemoved) + " removed, " +
                     std::to_string(c.SatellitesChanged) +
                     " changed; transponders: " + std::to_string(c.TranspondersAdded) + " added, " +
                     std::to_string(c.TranspondersRemoved) + " removed, " +
                     std::to_string(c.TranspondersChanged) + " changed";
  // One reordered satellite is enough for the suffix. CompareLists counts that satellite as
  // changed as well, even if its transponders only moved.
  bool reordered = differences.SatellitesReordered;
  for (const SatelliteDifference& d : differences.Satellites)
    reordered = reordered || d.TranspondersReordered;
  if (reordered)
    line += "; in another order";
  return line;
}

}  // namespace orbilog
