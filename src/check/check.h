// Made by check.cpp, and check_codes.cpp for the table of codes and their names.
//
// Checks of a satellite list against the receiver, its tuner and its image.
//
// A check looks at one satellite with its transponders, or at the whole
// tree, and reports findings: values the tuner cannot receive, fields the
// window shows blank, values the receiver image cannot hold as they are,
// repeated transponders and those that share a frequency. doc/checks.md gives every rule and its
// source.
//
// The window re-checks only the satellite an edit touched, so the per-
// satellite entry point is the real one and the whole-tree check is a loop
// over it. A check allocates nothing per transponder but the findings it
// reports, so a full check of a million-line list stays in the tens of
// milliseconds.
//
// Findings come in node order: a satellite's own findings, then those of
// its transponders by row; within one node, in the order of CheckCode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "data/satellite_tree.h"
#include "seen_set.h"

namespace orbilog::check {

enum class CheckCode : std::uint8_t {
  IfRange,
  LnbUnset,
  SymbolRate,
  Position,
  Index,
  ImageValue,
  ImageTransponders,
  ImageName,
  Duplicate,
  SameFrequency,
  BandType,
  Unicable,
};
inline constexpr int kCheckCodeCount = 12;

// The code as the user names it: "if-range", "image-value".
const char* CodeName(CheckCode code);
// The code of a name; nothing for a name no code has.
std::optional<CheckCode> CodeByName(std::string_view name);
// Every code's name, comma-separated, for a usage message.
std::string CodeNames();

// A set of codes, to run only some checks.
class CodeSet {
 public:
  constexpr CodeSet() = default;
  static constexpr CodeSet All() { return CodeSet((1u << kCheckCodeCount) - 1); }
  // The findings that lose data when the image is built.
  static constexpr CodeSet Image() {
    return CodeSet()
        .with(CheckCode::ImageValue)
        .with(CheckCode::ImageTransponders)
        .with(CheckCode::ImageName);
  }
  constexpr bool has(CheckCode code) const { return (bits_ & Bit(code)) != 0; }
  constexpr CodeSet with(CheckCode code) const { return CodeSet(bits_ | Bit(code)); }
  constexpr CodeSet without(CheckCode code) const { return CodeSet(bits_ & ~Bit(code)); }

 private:
  constexpr explicit CodeSet(std::uint32_t bits) : bits_(bits) {}
  static constexpr std::uint32_t Bit(CheckCode code) { return 1u << static_cast<unsigned>(code); }
  std::uint32_t bits_ = 0;
};

struct Finding {
  std::size_t Satellite = 0;  // the satellite's row in the tree
  int Transponder = -1;       // its transponder's row; -1 for the satellite itself
  CheckCode Code = CheckCode::IfRange;
  // Names the value and the limit; quoted input is escaped and cut.
  std::string Message;
  // How many items the finding stands for: the transponders the image
  // leaves out for ImageTransponders, else 1.
  std::size_t Count = 1;
};

// Checks for one model. Keeps scratch space between satellites, so that
// checking many satellites allocates it once; one Checker per thread.
class Checker {
 public:
  explicit Checker(DeviceModel model, CodeSet codes = CodeSet::All())
      : model_(model), codes_(codes) {}

  // Appends the findings of sat (at its row in its tree) and of its
  // transponders.
  void checkSatellite(const SatNode& sat, std::vector<Finding>& findings);
  // Appends the findings of every satellite, in tree order.
  void checkTree(const SatelliteTree& tree, std::vector<Finding>& findings);

 private:
  DeviceModel model_;
  CodeSet codes_;
  SeenSet seen_;
};

std::vector<Finding> CheckSatellite(const SatNode& sat, DeviceModel model,
                                    CodeSet codes = CodeSet::All());
std::vector<Finding> CheckTree(const SatelliteTree& tree, DeviceModel model,
                               CodeSet codes = CodeSet::All());

}  // namespace orbilog::check
