/*
 * Supplies starting values for new records and matches a line of text to a receiver model by
 * comparing it with each model's identifier.
 */
#include "records.h"

namespace orbilog {

TSatRecord NewSatRecord() {
  TSatRecord sat;
  sat.Name = "No Name";
  sat.LnbLow = 5150;
  sat.LnbHigh = 5150;
  return sat;
}

TTpRecord NewTpRecord() {
  TTpRecord tp;
  // Has to agree with the numbers set below, polarity 0 being the V.
  tp.Caption = "3000 V 1000";
  tp.Freq = 3000;
  tp.SymbolRate = 1000;
  tp.Polarity = 0;
  return tp;
}

const char* ModelId(DeviceModel model) {
  switch (model) {
    case DeviceModel::RX2135S:
      return "RX2135S";
    case DeviceModel::RX4357S:
      return "RX4357S";
    case DeviceModel::RX5173K:
      return "RX5173K";
  }
  return "";
}

std::optional<DeviceModel> CheckModel(std::string_view firstLine) {
  // Relies on the enumerators running from 0 without a gap.
  for (int i = 0; i < kDeviceModelCount; ++i) {
    auto model = static_cast<DeviceModel>(i);
    if (firstLine == ModelId(model))
      return model;
  }
  return std::nullopt;
}

}  // namespace orbilog
