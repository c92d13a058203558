// Scan tables written for the import tests, and what importing one gives.
#pragma once

#include <string>

#include "import/scan_import.h"
#include "test_support.h"

namespace orbilog::testing {

// One satellite's first transponder after mapping, and the warnings given.
struct Imported {
  SatelliteTree tree;
  ImportWarnings warnings;
  std::string warningText() const {
    std::string all;
    for (const auto& w : warnings)
      all += w.where + ": " + w.message + "\n";
    return all;
  }
};

inline Imported ImportText(const std::string& fileName, const std::string& text,
                           DeviceModel model = DeviceModel::RX2135S) {
  testing::ScratchDir dir;
  const std::string path = dir.file(fileName);
  testing::WriteFile(path, text);
  Imported result;
  AddToTree(ReadScanFile(path, result.warnings), result.tree, result.warnings, model);
  return result;
}

inline std::string Block(const char* freq, const char* pol, const char* rate,
                         const char* system = "DVBS2") {
  return std::string("[CHANNEL]\n\tDELIVERY_SYSTEM = ") + system + "\n\tFREQUENCY = " + freq +
         "\n\tPOLARIZATION = " + pol + "\n\tSYMBOL_RATE = " + rate + "\n\tINNER_FEC = 2/3\n";
}

}  // namespace orbilog::testing
