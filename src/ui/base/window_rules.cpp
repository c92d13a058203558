/*
 * Works out texts and file paths for the windows: where a list is saved, what loading left out,
 * how a refused path is reported and what the caption says. The functions keep no state between
 * calls. ListWarningsText joins the results of SkippedLinesText and MovedTranspondersText with a
 * note on a NUL byte, while SavesInPlace rests on SaveTarget, and SaveTarget and FolderOf share
 * LastSeparator.
 */
#include "window_rules.h"

#include <QCoreApplication>
#include <QStringList>

#include "image/image_builder.h"
#include "pictures/byte_text.h"
#include "platform/file_system.h"
#include "platform/host_system.h"

namespace orbilog {
namespace {

// Gives the free functions below a tr() whose translation context is WindowRules.
struct Words {
  Q_DECLARE_TR_FUNCTIONS(WindowRules)
};

bool IsSeparator(QChar c) {
  // The range test must come before the cast: U+012F cut to one byte would be 0x2F, a slash.
  return c.unicode() < 0x80 && IsPathSeparator(static_cast<char>(c.unicode()));
}

qsizetype LastSeparator(const QString& path) {
  for (qsizetype i = path.size() - 1; i >= 0; --i) {
    if (IsSeparator(path[i]))
      return i;
  }
  return -1;
}

}  // namespace

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back() > QChar('.'))
    return message + '.';
  return message;
}

QString SaveTarget(const QString& chosen) {
  const qsizetype dot = chosen.lastIndexOf('.');
  // A dot counts only after the last separator: "/a.b/list" has no extension and becomes
  // "/a.b/list.obw", while "list.txt" becomes "list.txt.obw".
  const bool hasExtension = dot >= 0 && LastSeparator(chosen) < dot;
  if (hasExtension && chosen.mid(dot).compare(".obw", Qt::CaseInsensitive) == 0)
    return chosen;
  return chosen + ".obw";
}

bool SavesInPlace(const QString& sourcePath) {
  return !sourcePath.isEmpty() && SaveTarget(sourcePath) == sourcePath;
}

QString FolderOf(const QString& path) {
  // The separator stays at the end of the folder. A bare file name gives -1 + 1 = 0 characters, an
  // empty text.
  return path.left(LastSeparator(path) + 1);
}

QString ImagePath(const QString& sourcePath, DeviceModel model) {
  return SystemText(ImagePathBeside(SystemBytes(sourcePath), model));
}

QString ListWarningsText(const std::vector<SkippedLine>& skipped, const std::optional<NulStop>& nul,
                         const SatelliteTree& tree) {
  QStringList parts;
  if (!skipped.empty())
    parts << SkippedLinesText(skipped);
  if (QString moved = MovedTranspondersText(skipped, tree); !moved.isEmpty())
    parts << moved;
  if (nul) {
    //: %1 is a line of the list file, %2 what a NUL byte there ended
    parts << Words::tr("Line %1: %2.\nSaving the list leaves that out.")
                 .arg(nul->Line)
                 .arg(QString::fromStdString(NulStopWarning(*nul, "list")));
  }
  return parts.join("\n\n");
}

// Expects at least one skipped line, which ListWarningsText checks first. Seven lines give five
// numbers "and 2 more".
QString SkippedLinesText(const std::vector<SkippedLine>& skipped) {
  constexpr std::size_t kNamed = 5;
  QStringList lines;
  for (std::size_t i = 0; i < skipped.size() && i < kNamed; ++i)
    lines << QString::number(skipped[i].Line);
  QString named = lines.join(", ");
  if (skipped.size() > kNamed) {
    //: %1 the first few line numbers, %2 how many more lines there are
    named = Words::tr("%1 and %2 more").arg(named).arg(skipped.size() - kNamed);
  }
  if (skipped.size() == 1) {
    //: %1 is the line's number
    return Words::tr(
               "1 line of this list was skipped because it holds neither 10 nor 3 fields: "
               "line %1.\nSaving the list leaves it out.")
        .arg(named);
  }
  //: %1 is a count of lines, more than 1; %2 their numbers
  return Words::tr(
             "%1 lines of this list were skipped because they hold neither 10 nor 3 "
             "fields: lines %2.\nSaving the list leaves them out.")
      .arg(skipped.size())
      .arg(named);
}

// Each line's Under is a row of tree, so tree must be the list these lines were skipped from, its
// satellites not yet moved or removed.
QString MovedTranspondersText(const std::vector<SkippedLine>& skipped, const SatelliteTree& tree) {
  constexpr std::size_t kNamed = 5;
  QStringList lines;
  std::size_t more = 0;
  for (const SkippedLine& line : skipped) {
    if (!line.movedTransponders())
      continue;
    // Tested after the filter above, so more counts only lines that moved transponders: eight of
    // them give five sentences and "3 more lines".
    if (static_cast<std::size_t>(lines.size()) == kNamed) {
      ++more;
      continue;
    }
    const bool one = line.Transponders == 1;
    if (line.Under == SkippedLine::kNoSatellite) {
      lines << (one ? Words::tr("Line %1: its 1 transponder is left out too, with no satellite "
                                "above it.")
                          .arg(line.Line)
                    //: %1 is a line of the list file, %2 a count of transponders, more than 1
                    : Words::tr("Line %1: its %2 transponders are left out too, with no "
                                "satellite above them.")
                          .arg(line.Line)
                          .arg(line.Transponders));
    } else {
      // The name goes in by the last arg() of its chain, so a "%1" within it stays as it is.
      const QString name = BytesToText(tree.satellite(line.Under).Record.Name);
      lines << (one ? Words::tr("Line %1: its 1 transponder is now under %2.")
                          .arg(line.Line)
                          .arg(name)
                    //: %1 is a line of the list file, %2 a count of transponders, more than 1,
                    //: %3 the satellite they are now under
                    : Words::tr("Line %1: its %2 transponders are now under %3.")
                          .arg(line.Line)
                          .arg(line.Transponders)
                          .arg(name));
    }
  }
  if (more > 0) {
    lines << (more == 1 ? Words::tr("And so for 1 more line.")
                        //: %1 is a count of lines, more than 1
                        : Words::tr("And so for %1 more lines.").arg(more));
  }
  return lines.join('\n');
}

// Splits text around its "%1", which it must contain, instead of using arg(), so that the path
// reaches Error as its own bytes without a passage through QString.
Error PathError(const QString& text, const std::string& path) {
  const qsizetype at = text.indexOf("%1");
  return Error::QuotingPath(SystemBytes(text.left(at)), path, SystemBytes(text.mid(at + 2)));
}

// Returns quietly for any other path. The message is looked up in the context orbilog::TForm1, not
// in WindowRules.
void RefuseSpecialFile(const std::string& path) {
  if (IsSpecialFile(path)) {
    //: %1 is the file's path
    throw PathError(
        QCoreApplication::translate(
            "orbilog::TForm1",
            "Cannot open file \"%1\". It is a folder, a pipe or a device, not a list file"),
        path);
  }
}

QString WindowCaption(const DeviceModel* model) {
  if (model == nullptr)
    return "Orbilog";
  // The caption names the program and the model, in every language.
  return QString("Orbilog  [ ") + ModelId(*model) + " ]";
}

}  // namespace orbilog
