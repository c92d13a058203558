// The differences of two lists in words, one line each, as orbilog-cli diff
// prints them and the compare window names them:
//
//   ^ satellites in another order
//   + 19.2E Astra (2 transponders)          a satellite only the new list has
//   - 13.0E Hotbird (1 transponder)         one only the old list has
//   ~ 19.2E Astra: LNB High 10600 -> 10750  a value of a satellite both have
//   + 19.2E Astra: 11362 H 22000            a transponder only the new one has
//   - 19.2E Astra: 10719 V 27500            one only the old one has
//   ~ 19.2E Astra: 11362 H 22000 -> 11363 H 22000
//   ^ 19.2E Astra: transponders in another order
//
// Names are the list's bytes, as they are.
#pragma once

#include <string>
#include <vector>

#include "data/records.h"
#include "list_compare.h"

namespace orbilog {

// The label the window's panel gives the field; the mode's is "Band Type"
// on the model whose lists hold a band there.
const char* FieldName(SatelliteField field, DeviceModel model);
std::string FieldValue(SatelliteField field, const TSatRecord& sat);

// "19.2E Astra", and "11362 H 22000".
std::string SatelliteLabel(const TSatRecord& sat);
std::string TransponderLabel(const TTpRecord& tp);

std::vector<std::string> DifferenceLines(const ListDifferences& differences,
                                         const SatelliteTree& oldTree, const SatelliteTree& newTree,
                                         DeviceModel model);

// "satellites: 1 added, 0 removed, 2 changed; transponders: 3 added, 1
// removed, 0 changed", and "; in another order" where the order changed;
// "the lists are the same" when they are.
std::string CountsLine(const ListDifferences& differences);

}  // namespace orbilog
