// The rules by which import turns scan-table values into the editor's
// records, shared by AddToTree and by the transponder update so that both
// map, warn, drop duplicates and choose bands alike. Internal to src/import
// and src/update.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/position_band.h"
#include "rules/transponder_identity.h"
#include "scan_import.h"

namespace orbilog {

// The transponders a satellite has so far, found by hashing, so that a
// source of a million transponders costs no more per transponder than one
// of ten.
using SeenTransponders = SeenIdentities;

// Maps each of in's transponders (MHz, kS/s, L as H, R as V) and appends
// those not in seen to tps, adding them to seen; warns of every value it
// changed, every transponder out of range and every duplicate dropped.
void AppendMapped(const ScanSatellite& in, SeenTransponders& seen, std::vector<TTpRecord>& tps,
                  ImportWarnings& warnings);

// The band of the satellite a source makes: that of its transponders as
// import maps them (BandOfTransponders); for one without any, the band its
// name says, Ku where it says none.
Band SourceBand(const ScanSatellite& in);

// The source's key beside a list satellite's PositionBandOf: its position
// and SourceBand.
PositionBand SourcePositionBand(const ScanSatellite& in);

// The record import starts a satellite with: name fitted to the editor
// and made safe, and position; warns of each change to the name.
TSatRecord NamedSatellite(const ScanSatellite& in, ImportWarnings& warnings);

// Sets the LNB values, and on the RX5173K the band type, by the band
// SourceBand tells;
// warns when the transponders lie outside one band, or outside the Ka band
// that the name says.
void SetBand(TSatRecord& sat, const std::vector<TTpRecord>& tps, const ScanSatellite& in,
             DeviceModel model, ImportWarnings& warnings);

// Warns when a satellite holds more transponders than the image takes.
void WarnImageLimit(const ScanSatellite& in, const TSatRecord& sat, std::size_t transponders,
                    ImportWarnings& warnings);

}  // namespace orbilog
