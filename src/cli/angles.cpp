// orbilog-cli angles LIST --at LAT,LON: where each satellite of the list
// stands in the sky of a dish at that place.
#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>

#include "cli.h"
#include "data/byte_mapping.h"
#include "data/number_conversion.h"
#include "list/channel_list.h"
#include "platform/error.h"
#include "rules/position.h"
#include "sky/look_angles.h"

namespace orbilog::cli {
namespace {

struct AnglesOptions {
  std::string List;
  Place At;
};

// AngleText, right-aligned in width.
std::string OneDecimal(double value, std::size_t width) {
  const std::string text = AngleText(value);
  return std::string(text.size() < width ? width - text.size() : 0, ' ') + text;
}

// The name for a terminal: UTF-8, with control characters (C1 ones
// included, which five bytes of the mapping are) written as \xHH, so that
// a name cannot move the cursor or retitle the window.
std::string ShownName(const std::string& name) {
  std::string shown;
  for (char byte : name) {
    const auto b = static_cast<unsigned char>(byte);
    const char16_t c = CharacterOfByte(b);
    if (IsControlCharacter(c)) {
      shown += EscapedByte(b);
    } else {
      shown += BytesAsUtf8(std::string_view(&byte, 1));
    }
  }
  return shown;
}

// POSITION  NAME  azimuth A  elevation E  skew S[  below horizon]
std::string AnglesLine(const TSatRecord& sat, const Place& dish) {
  const LookAngles angles = LookAnglesFrom(dish, PositionDegrees(sat));
  std::string position = PositionText(sat.Longitude, IsWest(sat.West));
  std::string line = position + std::string(position.size() < 6 ? 6 - position.size() : 0, ' ');
  line += "  " + ShownName(sat.Name) +
          std::string(sat.Name.size() < 15 ? 15 - sat.Name.size() : 0, ' ');
  line += "  azimuth " + OneDecimal(angles.Azimuth, 5) + "  elevation " +
          OneDecimal(angles.Elevation, 5) + "  skew " + OneDecimal(angles.Skew, 5);
  if (!angles.AboveHorizon)
    line += "  below horizon";
  return line + "\n";
}

int Angles(const AnglesOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<ChannelList> list = OpenList(options.List, err);
  if (!list)
    return kFailure;
  for (std::size_t row = 0; row < list->Tree.satelliteCount(); ++row)
    out << AnglesLine(list->Tree.satellite(row).Record, options.At);
  return kSuccess;
}

}  // namespace

Command AddAnglesCommand(CLI::App& app) {
  auto options = std::make_shared<AnglesOptions>();
  CLI::App* command =
      app.add_subcommand("angles", "Show where each satellite stands in a dish's sky.");
  command->add_option("LIST", options->List, "the list file")->required();
  command
      ->add_option_function<std::string>(
          "--at", [options](const std::string& text) { options->At = *ParsePlace(text); },
          "the dish's latitude and longitude, such as 52.52N,13.40E or 52.52,13.40")
      ->type_name("LAT,LON")
      ->required()
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            return ParsePlace(text) ? ""
                                    : "takes a latitude and a longitude such as 52.52N,13.40E, "
                                      "not '" +
                                          Quoted(text) + "'";
          },
          "LAT,LON"))
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  return {command, "angles needs LIST and --at LAT,LON",
          [options](std::ostream& out, std::ostream& err) { return Angles(*options, out, err); }};
}

}  // namespace orbilog::cli
