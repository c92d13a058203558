/*
 * Turns pasted text into satellite and transponder nodes, line by line. Each line is split into
 * fields, and their number decides what it is; a transponder goes under the latest satellite, or
 * into the loose ones while there is none. The first bad line ends the parse, so the caller never
 * gets part of a fragment.
 */
#include "list_fragment.h"

#include "channel_list.h"
#include "platform/error.h"

namespace orbilog {
namespace {

// "11362 H 22000": three words split at blanks, the middle one a polarity.
bool SplitTreeForm(std::string_view line, std::vector<std::string_view>& fields) {
  // Gathered apart from fields, which stays as it was when the form does not match.
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && line[at] == ' ')
      ++at;
    std::size_t end = line.find(' ', at);
    if (end == std::string_view::npos)
      end = line.size();
    if (end > at)
      words.push_back(line.substr(at, end - at));
    at = end;
  }
  if (words.size() != 3 || (words[1] != "H" && words[1] != "V"))
    return false;
  // A transponder line holds frequency, symbol rate, polarity.
  fields = {words[0], words[2], words[1]};
  return true;
}

void AddTransponder(ListFragment& fragment, TTpRecord tp) {
  if (fragment.Satellites.empty())
    fragment.Transponders.push_back(TpNode{std::move(tp)});
  else
    fragment.Satellites.back()->Children.push_back(TpNode{std::move(tp)});
}

void ParseLine(std::string_view line, std::vector<std::string_view>& fields,
               ListFragment& fragment) {
  SplitFields(line, fields);
  if (fields.empty())
    return;
  if (fields.size() == 10) {
    auto sat = std::make_unique<SatNode>();
    sat->Record = ParseSatelliteFields(fields);
    fragment.Satellites.push_back(std::move(sat));
  } else if (fields.size() == 3 || (fields.size() == 1 && SplitTreeForm(fields[0], fields))) {
    // A line in the tree's form has had its single field replaced by three by now, so both forms
    // are parsed alike.
    AddTransponder(fragment, ParseTransponderFields(fields));
  } else {
    throw Error("not a satellite or transponder line");
  }
}

}  // namespace

ListFragment ParseListFragment(std::string_view text) {
  ListFragment fragment;
  std::vector<std::string_view> fields;
  const std::vector<std::string_view> lines = SplitLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    try {
      ParseLine(lines[i], fields, fragment);
    } catch (Error& e) {
      e.setLine(static_cast<int>(i) + 1);
      // Rethrows the object caught by reference, so the line number just set goes with it.
      throw;
    }
  }
  return fragment;
}

}  // namespace orbilog
