// The rules of a satellite's own record.
#include "image/image_layout.h"
#include "message_text.h"
#include "rules.h"
#include "rules/band.h"
#include "rules/position.h"

namespace orbilog::check {
namespace {

// The window names ModeOrBand by what it means on the model.
const char* ModeName(DeviceModel model) {
  return model == DeviceModel::RX5173K ? "Band Type" : "DisEqC Mode";
}

void CheckLnb(const SatelliteFacts& facts, Report& report) {
  // One finding for the whole satellite: CheckTransponder skips its IF test when LnbUnset is set,
  // so the rows do not each repeat it.
  if (report.wants(CheckCode::LnbUnset) && facts.LnbUnset)
    report.add(-1, CheckCode::LnbUnset,
               "LNB Low and LNB High are both 0: no transponder's IF can be checked");
}

void CheckPosition(const TSatRecord& sat, Report& report) {
  // Both ends are allowed: 1800 passes, and 1801 is reported as 180.1.
  if (!report.wants(CheckCode::Position) || (sat.Longitude >= 0 && sat.Longitude <= kMaxLongitude))
    return;
  report.add(-1, CheckCode::Position,
             "Longitude " + Tenths(sat.Longitude) + " is outside 0.0-" + Tenths(kMaxLongitude) +
                 " degrees");
}

void CheckIndexes(const TSatRecord& sat, DeviceModel model, Report& report) {
  // The last argument is the highest index allowed, not the length of the list: a DisEqC 1.0 port
  // of 4 passes and 5 is reported.
  CheckIndex(report, -1, "West", sat.West, 1);
  CheckIndex(report, -1, "22K", sat.Tone22k, 1);
  // The list is one entry shorter on the RX5173K, so a value of 2 is reported there and passes on
  // other models.
  CheckIndex(report, -1, ModeName(model), sat.ModeOrBand, model == DeviceModel::RX5173K ? 1 : 2);
  CheckIndex(report, -1, "DisEqC 1.0 Port", sat.Diseqc10Port, 4);
  CheckIndex(report, -1, "DisEqC 1.1 Port", sat.Diseqc11Port, 16);
}

// Bit 15 of the longitude word is the west flag, so the image holds a
// longitude of at most 15 bits; more turns into a west position.
void CheckLongitudeWidth(const TSatRecord& sat, Report& report) {
  // A separate limit from that of CheckPosition: a longitude of 1801 is out of position but still
  // fits below the flag, so it gives no image-value finding.
  if (!report.wants(CheckCode::ImageValue) || (sat.Longitude >= 0 && sat.Longitude < kWestBit))
    return;
  // Rebuilds the word as stored. A longitude of 32778 already has bit 15 set, so it reads back as
  // 10 tenths with the west flag, and the message says 1.0W.
  std::uint32_t word = StoredWord(sat.Longitude) | (ImageWestBit(sat.West) ? kWestBit : 0u);
  const char* storedSide = (word & kWestBit) != 0 ? "W" : "E";
  // The first side letter comes from the record and the second from the rebuilt word, so the
  // message shows when the side changes too.
  report.add(-1, CheckCode::ImageValue,
             "Longitude " + Tenths(sat.Longitude) + (IsWest(sat.West) ? "W" : "E") +
                 " is stored as " + Tenths(word & ~std::uint32_t{kWestBit}) + storedSide);
}

// Index fields are tested here as well, since a list ends long before a byte does: a 22K of 2
// gives only an index finding, while 256 gives both and is stored as 0.
void CheckWidths(const TSatRecord& sat, DeviceModel model, Report& report) {
  // A negative value never equals its stored form, so it is reported too: -1 in a word field is
  // stored as 65535.
  CheckWidth(report, -1, "LNB Low", sat.LnbLow, Width::Word);
  CheckWidth(report, -1, "LNB High", sat.LnbHigh, Width::Word);
  CheckLongitudeWidth(sat, report);
  CheckWidth(report, -1, "22K", sat.Tone22k, Width::Byte);
  CheckWidth(report, -1, ModeName(model), sat.ModeOrBand, Width::Byte);
  CheckWidth(report, -1, "DisEqC 1.0 Port", sat.Diseqc10Port, Width::Byte);
  CheckWidth(report, -1, "DisEqC 1.1 Port", sat.Diseqc11Port, Width::Byte);
  CheckWidth(report, -1, "IF Channel", sat.IfChannel, Width::Byte);
  CheckWidth(report, -1, "Center Freq", sat.CenterFreq, Width::Word);
}

void CheckTransponderCount(const SatNode& sat, Report& report) {
  const std::size_t count = sat.Children.size();
  if (!report.wants(CheckCode::ImageTransponders) || count <= kMaxTransponders)
    return;
  // count is above the limit here, so the unsigned subtraction cannot wrap. The result also goes
  // into the finding's Count, which SumConvertLoss adds up.
  const std::size_t leftOut = count - kMaxTransponders;
  report.add(-1, CheckCode::ImageTransponders,
             std::to_string(count) + " transponders: the image holds " +
                 std::to_string(kMaxTransponders) + " and leaves out the last " +
                 std::to_string(leftOut),
             leftOut);
}

void CheckNameLength(const TSatRecord& sat, DeviceModel model, Report& report) {
  // The room depends on the model and is counted in bytes, not characters; a name that fills it
  // exactly is not cut.
  const std::size_t room = LayoutFor(model).NameField;
  if (!report.wants(CheckCode::ImageName) || sat.Name.size() <= room)
    return;
  report.add(-1, CheckCode::ImageName,
             "Name " + QuotedName(sat.Name) + " is longer than the image's " +
                 std::to_string(room) + " bytes and is cut to " +
                 QuotedName(std::string_view(sat.Name).substr(0, room)));
}

void CheckBandType(const TSatRecord& sat, const SatelliteFacts& facts, Report& report) {
  // An unset LNB says nothing of the band; a band type outside the list
  // is the index check's.
  if (!report.wants(CheckCode::BandType) || facts.Model != DeviceModel::RX5173K || facts.LnbUnset ||
      (sat.ModeOrBand != kBandC && sat.ModeOrBand != kBandKu))
    return;
  // Ku stands in when BandOfLnb gives no band, so the comparison below has a value to work with.
  const Band lnb = BandOfLnb(sat).value_or(Band::Ku);
  // Compares only C against not C, so an LNB of any band but C agrees with a band type of Ku.
  if ((lnb == Band::C) == (sat.ModeOrBand == kBandC))
    return;
  report.add(-1, CheckCode::BandType,
             std::string("Band Type ") + (sat.ModeOrBand == kBandC ? "C" : "Ku") +
                 " disagrees with LO " + LoText(facts.Los) + ", a " + BandName(lnb) + " band LNB");
}

void CheckUnicable(const TSatRecord& sat, const SatelliteFacts& facts, Report& report) {
  // CenterFreq is tested only where IsUnicable holds, so a value left in the field under another
  // mode gives no finding.
  if (!report.wants(CheckCode::Unicable) || !IsUnicable(sat, facts.Model) ||
      IfInRange(sat.CenterFreq))
    return;
  // Every mode but kModeUnicableA is named Unicable B here, so a further Unicable mode would need
  // its own name.
  report.add(-1, CheckCode::Unicable,
             std::string(sat.ModeOrBand == kModeUnicableA ? "Unicable A" : "Unicable B") +
                 " user band " + std::to_string(sat.CenterFreq) + " MHz is outside the tuner's " +
                 RangeText(kTunerIfMin, kTunerIfMax) + " MHz");
}

}  // namespace

void CheckSatelliteRecord(const SatNode& node, const SatelliteFacts& facts, Report& report) {
  const TSatRecord& sat = node.Record;
  CheckLnb(facts, report);
  CheckPosition(sat, report);
  CheckIndexes(sat, facts.Model, report);
  CheckWidths(sat, facts.Model, report);
  CheckTransponderCount(node, report);
  CheckNameLength(sat, facts.Model, report);
  CheckBandType(sat, facts, report);
  CheckUnicable(sat, facts, report);
}

}  // namespace orbilog::check
