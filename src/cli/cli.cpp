/*
 * Gives the commands their option checks, message printing, list loading and output writing.
 * Option helpers bind a caller's variable, and CLI11 runs an option's check before its callback,
 * so the callbacks use the value without testing it again. At run time a command loads through
 * OpenList, asks RefuseOverwrite or RefuseLossyRewrite whether the output may be written, and
 * hands the finished bytes to WriteOutput. Failures are printed to err here, leaving the caller to
 * choose an exit code. What outlives a call is the flag that StartRun clears and PrintOutputError
 * sets, and the lists given to KeepUntilExit.
 */
#include "cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <ostream>
#include <sstream>
#include <system_error>

#include "image/image_layout.h"
#include "import/scan_import.h"
#include "platform/file_system.h"
#include "platform/same_file.h"
#include "platform/whole_file_writer.h"
#include "rules/position_text.h"

namespace orbilog::cli {

CLI::Validator OneOf(std::vector<std::string> names, const std::string& what,
                     const std::string& choices, Case letters) {
  const auto same = [letters](const std::string& a, const std::string& b) {
    return letters == Case::Exact ? a == b : EqualIgnoringCase(a, b);
  };
  // The inner function copies all it needs, because it runs at parse time, after this call's
  // arguments are gone. CLI11 takes an empty result as acceptance and anything else as the error
  // text.
  return CLI::Validator(
      [names, what, choices, same](std::string& value) -> std::string {
        for (const std::string& name : names) {
          if (same(name, value)) {
            // Under Case::Either "USB" matches "usb" and is rewritten to it. CLI11 runs a check on
            // a copy of the value, so there the rewrite has no effect.
            value = name;
            return "";
          }
        }
        return "unknown " + what + " '" + Quoted(value) + "' (" + choices + ")";
      },
      choices);
}

CLI::Option* AddOutputOption(CLI::App& command, std::string& path, const std::string& what) {
  // The option writes path only when -o is given. Otherwise path keeps the caller's start value:
  // "-" for dump, empty for convert, which then writes beside the list.
  return command.add_option("-o", path, what + " (- for standard output)")
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
}

CLI::Option* AddModelOption(CLI::App& command, DeviceModel& model) {
  std::vector<std::string> ids;
  // Each index is cast straight to a model, so DeviceModel must run from 0 to kDeviceModelCount -
  // 1 without gaps.
  for (int i = 0; i < kDeviceModelCount; ++i)
    ids.emplace_back(ModelId(static_cast<DeviceModel>(i)));
  // The ids follow the enum, but the choices shown in the error text are spelled out by hand, so a
  // new model has to be added there too. CheckModel's result is dereferenced untested because
  // OneOf has let only those ids through.
  return command
      .add_option_function<std::string>(
          "--model", [&model](const std::string& id) { model = *CheckModel(id); },
          "the receiver model")
      ->type_name("ID")
      ->check(OneOf(ids, "model", "RX2135S, RX4357S or RX5173K"))
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
}

CLI::Option* AddMediumOption(CLI::App& command, int& medium) {
  // The callback does not run when --medium is left out, so the default is set here, replacing the
  // 0 that the option structs start with.
  medium = kUsbDisk;
  return command
      .add_option_function<std::string>(
          "--medium",
          [&medium](const std::string& name) {
            // OneOf compares exactly and passes just the two names, so whatever is not
            // "programmer" is "usb".
            medium = name == "programmer" ? kProgrammer : kUsbDisk;
          },
          "what the image is written for (default: usb)")
      ->type_name("usb|programmer")
      ->check(OneOf({"usb", "programmer"}, "medium", "usb or programmer"))
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
}

std::vector<std::int32_t> ParseOnlyPositions(const std::string& list) {
  std::vector<std::int32_t> positions;
  std::stringstream items(list);
  // "19.2E,13.0E" gives 192 and 130. An empty item between two commas still reaches ParsePosition,
  // while a trailing comma adds no item and an empty list gives no positions.
  for (std::string item; std::getline(items, item, ',');) {
    auto position = ParsePosition(item);
    if (!position)
      throw CLI::ValidationError("--only",
                                 "takes positions such as 19.2E,13.0E, not '" + Quoted(item) + "'");
    positions.push_back(*position);
  }
  return positions;
}

std::string Quoted(std::string_view value) {
  return QuoteForMessage(value, kTerminalQuoteLimit, true);
}

void PrintImportWarnings(const ImportWarnings& warnings, std::ostream& err) {
  for (const ImportWarning& w : warnings)
    err << EscapeControls(w.where + ": warning: " + w.message) << '\n';
}

void PrintError(std::ostream& err, const std::string& file, const Error& error) {
  err << EscapeControls(file) << ':';
  if (error.line() > 0)
    err << error.line() << ':';
  err << ' ' << error.shown(kTerminalQuoteLimit, true) << '\n';
}

void PrintWarning(std::ostream& err, const std::string& file, int line,
                  const std::string& message) {
  err << EscapeControls(file) << ':';
  if (line > 0)
    err << line << ':';
  err << " warning: " << EscapeControls(message) << '\n';
}

std::string SkippedLineWarning(const SkippedLine& line, const SatelliteTree& tree) {
  // kNoSatellite is not a row of the tree, so the name is looked up only when transponders moved
  // and a satellite took them. In the other cases the text does not use the name.
  return SkippedLineWarning(line,
                            line.movedTransponders() && line.Under != SkippedLine::kNoSatellite
                                ? tree.satellite(line.Under).Record.Name
                                : std::string());
}

std::string SkippedLineWarning(const SkippedLine& line, const std::string& underName) {
  std::string text = "line skipped: " + std::to_string(line.Fields) + " fields";
  if (!line.movedTransponders())
    return text;
  // Picks singular or plural for the whole sentence: one transponder gives "its 1 transponder is
  // now under X", three give "its 3 transponders are now under X".
  const bool one = line.Transponders == 1;
  text +=
      one ? "; its 1 transponder" : "; its " + std::to_string(line.Transponders) + " transponders";
  if (line.Under == SkippedLine::kNoSatellite)
    return text + (one ? " is left out too, with no satellite above it"
                       : " are left out too, with no satellite above them");
  return text + (one ? " is now under " : " are now under ") + underName;
}

void PrintListWarnings(std::ostream& err, const std::string& file, const ChannelList& list) {
  for (const SkippedLine& line : list.Skipped)
    PrintWarning(err, file, line.Line, SkippedLineWarning(line, list.Tree));
  if (list.Nul)
    PrintWarning(err, file, list.Nul->Line, NulStopWarning(*list.Nul, "list"));
}

std::optional<ChannelList> OpenList(const std::string& path, std::ostream& err, NodeLines* lines,
                                    SkippedLines skipped) {
  std::optional<ChannelList> list;
  try {
    list = LoadChannelList(path, lines);
  } catch (const Error& e) {
    PrintError(err, path, e);
    return std::nullopt;
  }
  // Quiet drops only the printing. The skipped lines and the NUL stay in the returned list, so
  // RefuseLossyRewrite can still act on them.
  if (skipped == SkippedLines::Warn)
    PrintListWarnings(err, path, *list);
  return list;
}

namespace {

// Whether writing output ("-" for standard output) writes into input.
bool WritesInto(const std::string& output, const std::string& input) {
  // "-" is no path to compare, so for it the question is whether standard output itself has been
  // redirected into the input.
  return output == kStandardOutput ? IsStandardOutput(input) : IsSameFile(output, input);
}

}  // namespace

bool RefuseOverwrite(const std::string& output, const std::vector<std::string>& inputs,
                     std::ostream& err) {
  for (const std::string& input : inputs) {
    if (WritesInto(output, input)) {
      err << "orbilog-cli: " << EscapeControls(output) << ": output would overwrite the input\n";
      return true;
    }
  }
  return false;
}

namespace {
// Shared by all runs in one process, so each has to begin with StartRun, or a later run would stay
// silent about its own lost output.
bool outputErrorPrinted = false;
}  // namespace

void StartRun() {
  outputErrorPrinted = false;
}

void PrintOutputError(std::ostream& err, int error) {
  if (outputErrorPrinted)
    return;
  outputErrorPrinted = true;
  // A stream can fail without setting errno, and "error 0" would read as success.
  if (error == 0)
    error = EIO;
  // The C library's numbers, which on Windows are not the system's own.
  err << "orbilog-cli: -: I/O error " << error << ": " << std::generic_category().message(error)
      << '\n';
}

bool RefuseLossyRewrite(const std::string& output, const std::string& listPath,
                        const ChannelList& list, std::ostream& err) {
  // A list that was read completely may be written back over itself, so the paths are compared
  // only when something was passed over.
  if (!list.Nul && list.Skipped.empty())
    return false;
  const bool same = WritesInto(output, listPath);
  if (same) {
    err << "orbilog-cli: " << EscapeControls(output)
        << ": would overwrite the input and lose what it does not read (the warnings above); "
           "write it under another name\n";
  }
  return same;
}

bool WriteOutput(const std::string& path, std::string_view bytes, std::ostream& out,
                 std::ostream& err) {
  if (path == kStandardOutput) {
    // Cleared so that a number left by an earlier call is not reported as the cause of this
    // failure.
    errno = 0;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Small outputs may sit in the buffer until now, so a full disk can show up only at the flush.
    // Testing out before it would report success too early.
    out.flush();
    if (out)
      return true;
    PrintOutputError(err, errno);
    return false;
  }
  try {
    WriteWholeFile(path, bytes);
  } catch (const Error& e) {
    PrintError(err, path, e);
    return false;
  }
  return true;
}

}  // namespace orbilog::cli

namespace orbilog::cli {

void KeepUntilExit(ChannelList list) {
  // Never freed, and never destroyed at exit; reachable, so no leak checker
  // reports it.
  static auto* kept = new std::vector<ChannelList>();
  // The list is taken by value, so a caller that moves it in gives up its copy without duplicating
  // the records.
  kept->push_back(std::move(list));
}

}  // namespace orbilog::cli
