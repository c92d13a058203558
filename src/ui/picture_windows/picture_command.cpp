/*
 * Makes a chart or orbit picture from command line arguments. RunPictureCommand parses them,
 * refuses an output that is the list itself, loads the list, looks up the satellite for a chart,
 * then lays out, paints and saves. The helpers report trouble by throwing: Usage for wrong
 * arguments, which ends in code 2, and Error for a failure with a file, which ends in 1. Loading
 * and saving have separate try blocks, so that the message names the file concerned.
 */
#include "picture_command.h"

#include <QGuiApplication>
#include <QPainter>
#include <cstring>
#include <optional>
#include <ostream>

#include "check/check.h"
#include "data/number_conversion.h"
#include "import/scan_import.h"
#include "list/channel_list.h"
#include "pictures/byte_text.h"
#include "pictures/chart_picture.h"
#include "pictures/orbit_picture.h"
#include "pictures/picture_file.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "rules/position.h"
#include "rules/position_text.h"

namespace orbilog {
namespace {

constexpr QSize kChartSize{900, 400};
// Only the width is fixed for the orbit; its height comes from the scene once the labels are laid
// out.
constexpr int kOrbitWidth = 1000;

// Position is filled for a chart only, and At is accepted for an orbit only; List and Output are
// required by both.
struct PictureArgs {
  bool Chart = false;
  QString Position;
  QString List;
  QString Output;
  std::optional<QString> At;
};

// Not derived from std::exception, so a handler for that type would not catch it; it needs a catch
// of its own wherever Parse, ChartedSatellite or SaveOrbit is called.
class Usage {
 public:
  explicit Usage(std::string text) : Text(std::move(text)) {}
  std::string Text;
};

PictureArgs Parse(const QStringList& args) {
  PictureArgs parsed;
  parsed.Chart = args.value(0) == "--chart";
  QStringList positional;
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == "-o" || arg == "--output" || arg == "--at") {
      // The next argument is taken as the value whatever it looks like, even with a leading dash,
      // and the loop then steps over it. An option given twice keeps its last value.
      if (i + 1 >= args.size())
        throw Usage(arg.toStdString() + " needs a value");
      (arg == "--at" ? parsed.At.emplace() : parsed.Output) = args[++i];
    } else if (arg.startsWith('-') && arg.size() > 1 && !arg[1].isDigit()) {
      // A dash followed by a digit does not get here, so a negative number such as -19.2 stays
      // positional, as does a single dash.
      throw Usage("unknown option " + arg.toStdString());
    } else {
      positional << arg;
    }
  }
  if (parsed.Chart && parsed.At)
    throw Usage("--at belongs to --orbit");
  const qsizetype wanted = parsed.Chart ? 2 : 1;
  if (positional.size() != wanted || parsed.Output.isEmpty())
    throw Usage(parsed.Chart ? "--chart needs POS LIST and -o FILE"
                             : "--orbit needs LIST and -o FILE");
  if (parsed.Chart)
    parsed.Position = positional[0];
  // The list comes last in both forms: after POS for a chart, alone for an orbit.
  parsed.List = positional.back();
  // Checked before the list is read, so a wrong file ending is refused without that work.
  if (!PictureFormatOf(parsed.Output))
    throw Usage("-o takes a .png or .svg file");
  return parsed;
}

// Compares signed positions, so east and west are told apart. If several satellites share a
// position, the first in the list is taken.
const SatNode* SatelliteAt(const SatelliteTree& tree, std::int32_t position) {
  for (std::size_t row = 0; row < tree.satelliteCount(); ++row) {
    if (SignedPosition(tree.satellite(row).Record) == position)
      return &tree.satellite(row);
  }
  return nullptr;
}

ChartScene SceneOfChart(const SatNode& sat, DeviceModel model) {
  std::vector<char> flagged(sat.Children.size());
  bool own = false;
  for (const check::Finding& finding : check::CheckSatellite(sat, model)) {
    // A negative index is a finding about the satellite itself. Others flag their transponder,
    // once however many there are, and an index past the last child is ignored.
    if (finding.Transponder < 0)
      own = true;
    else if (static_cast<std::size_t>(finding.Transponder) < flagged.size())
      flagged[static_cast<std::size_t>(finding.Transponder)] = 1;
  }
  return MakeChartScene(sat, std::move(flagged), own);
}

// The satellite the chart is of; throws Usage for a POS that is none, and
// Error when the list has no satellite there.
const SatNode& ChartedSatellite(const PictureArgs& args, const ChannelList& list) {
  const std::optional<std::int32_t> position = ParsePosition(SystemBytes(args.Position));
  if (!position)
    throw Usage("POS is a position such as 19.2E, not " + SystemBytes(args.Position));
  const SatNode* sat = SatelliteAt(list.Tree, *position);
  if (sat == nullptr)
    throw Error("no satellite at " + PositionText(*position));
  // The reference points into list.Tree, so the list must stay alive and unchanged while it is
  // used.
  return *sat;
}

void SaveChart(const PictureArgs& args, const SatNode& sat, DeviceModel model,
               const PictureStyle& style) {
  const ChartScene scene = SceneOfChart(sat, model);
  SavePicture(
      args.Output, kChartSize,
      [&](QPainter& painter) { PaintChart(painter, QSizeF(kChartSize), scene, style); },
      "Transponder Chart");
}

void SaveOrbit(const PictureArgs& args, const ChannelList& list, const PictureStyle& style) {
  std::optional<Place> dish;
  // The place is parsed only now, after the list has loaded, so saving can still end in a usage
  // message.
  if (args.At) {
    dish = ParsePlace(SystemBytes(*args.At));
    if (!dish)
      throw Usage("--at takes a place such as 52.52N,13.40E, not " + args.At->toStdString());
  }
  // The window passes its viewport's height here; a file has none, hence 0.
  const OrbitScene scene = MakeOrbitScene(list.Tree, dish, kOrbitWidth, 0, style.Font);
  const QSize size = PictureSize(kOrbitWidth, scene.Height);
  SavePicture(
      args.Output, size, [&](QPainter& painter) { PaintOrbit(painter, scene, style); }, "Orbit");
}

}  // namespace

// Prints "file:12: message" when the error knows its line, and "file: message" when it does not.
void PrintFileFailure(std::ostream& err, const std::string& file, const Error& e) {
  err << EscapeControls(file) << ':';
  if (e.line() > 0)
    err << e.line() << ':';
  err << ' ' << e.shown(kTerminalQuoteLimit, true) << '\n';
}

bool IsPictureCommand(int argc, char** argv) {
  // The count is tested first, so argv[1] is read only when there is one. The command is
  // recognised in first place only.
  return argc >= 2 &&
         (std::strcmp(argv[1], "--chart") == 0 || std::strcmp(argv[1], "--orbit") == 0);
}

int RunPictureCommand(const QStringList& args, std::ostream& err) {
  PictureArgs parsed;
  try {
    parsed = Parse(args);
  } catch (const Usage& usage) {
    err << "orbilog: " << EscapeControls(usage.Text) << "\n";
    return 2;
  }
  const std::string listPath = SystemBytes(parsed.List);
  const std::string outputPath = SystemBytes(parsed.Output);
  // The list named as its own picture, through a link or in other case.
  if (IsSameFile(outputPath, listPath)) {
    err << "orbilog: " << EscapeControls(outputPath) << ": output would overwrite the input\n";
    return 1;
  }
  ChannelList list;
  // Points into list, which is therefore not assigned again after the lookup.
  const SatNode* charted = nullptr;
  try {
    list = LoadChannelList(listPath);
    // Looked up within the block that loads, so a missing satellite is reported against the list
    // file, not the output.
    if (parsed.Chart)
      charted = &ChartedSatellite(parsed, list);
  } catch (const Usage& usage) {
    err << "orbilog: " << EscapeControls(usage.Text) << "\n";
    return 2;
  } catch (const Error& e) {
    PrintFileFailure(err, listPath, e);
    return 1;
  }
  const PictureStyle style = StyleFrom(QGuiApplication::palette(), PictureFont());
  try {
    // Set exactly when a chart was asked for, since ChartedSatellite either returns a satellite or
    // throws.
    if (charted != nullptr)
      SaveChart(parsed, *charted, list.Model, style);
    else
      SaveOrbit(parsed, list, style);
  } catch (const Usage& usage) {
    err << "orbilog: " << EscapeControls(usage.Text) << "\n";
    return 2;
  } catch (const Error& e) {
    PrintFileFailure(err, outputPath, e);
    return 1;
  }
  return 0;
}

}  // namespace orbilog
