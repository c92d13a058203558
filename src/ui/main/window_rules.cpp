/*
 * Functions without state that turn a path into the ones used for saving and for the image file,
 * and the results of loading a list into message text. The path rules rest on LastSeparator(), so
 * a dot counts as an extension only in the last part of a path. ListWarningsText() joins the
 * separate warnings into one message.
 */
#include "window_rules.h"

#include <QStringList>

#include "pictures/byte_text.h"

namespace orbilog {
namespace {

bool IsSeparator(QChar c) {
#ifdef _WIN32
  // The colon counts too, so the folder of C:list.obw is C: and not empty.
  return c == '\\' || c == ':' || c == '/';
#else
  return c == '/';
#endif
}

qsizetype LastSeparator(const QString& path) {
  for (qsizetype i = path.size() - 1; i >= 0; --i) {
    if (IsSeparator(path[i]))
      return i;
  }
  // FolderOf() adds 1 to this, which gives an empty folder for a bare name.
  return -1;
}

}  // namespace

QString ErrorBoxText(const QString& message) {
  // Letters and digits sort after the full stop and get one added; a closing full stop or
  // exclamation mark stays as it is.
  if (!message.isEmpty() && message.back() > QChar('.'))
    return message + '.';
  return message;
}

QString SaveTarget(const QString& chosen) {
  // list.txt becomes list.txt.obw and LIST.OBW stays; in a.b/list the dot lies before the
  // separator and is no extension, so .obw is added.
  const qsizetype dot = chosen.lastIndexOf('.');
  const bool hasExtension = dot >= 0 && LastSeparator(chosen) < dot;
  if (hasExtension && chosen.mid(dot).compare(".obw", Qt::CaseInsensitive) == 0)
    return chosen;
  return chosen + ".obw";
}

bool SavesInPlace(const QString& sourcePath) {
  return !sourcePath.isEmpty() && SaveTarget(sourcePath) == sourcePath;
}

QString FolderOf(const QString& path) {
  return path.left(LastSeparator(path) + 1);
}

QString ImagePath(const QString& sourcePath, DeviceModel model) {
  return FolderOf(sourcePath) + ModelId(model) + ".BIN";
}

// Empty when there is nothing to tell. The tree must be the one that skipped belongs to, since its
// Under values index the tree's satellites.
QString ListWarningsText(const std::vector<SkippedLine>& skipped, const std::optional<NulStop>& nul,
                         const SatelliteTree& tree) {
  QStringList parts;
  if (!skipped.empty())
    parts << SkippedLinesText(skipped);
  if (QString moved = MovedTranspondersText(skipped, tree); !moved.isEmpty())
    parts << moved;
  if (nul) {
    parts << QString("Line %1: %2.\nSaving the list leaves that out.")
                 .arg(nul->Line)
                 .arg(QString::fromStdString(NulStopWarning(*nul, "list")));
  }
  return parts.join("\n\n");
}

QString SkippedLinesText(const std::vector<SkippedLine>& skipped) {
  constexpr std::size_t kNamed = 5;
  QStringList lines;
  for (std::size_t i = 0; i < skipped.size() && i < kNamed; ++i)
    lines << QString::number(skipped[i].Line);
  QString named = lines.join(", ");
  if (skipped.size() > kNamed)
    named += QString(" and %1 more").arg(skipped.size() - kNamed);
  const bool one = skipped.size() == 1;
  return QString(
             "%1 %2 of this list %3 skipped because %4 neither 10 nor 3 fields: %5 %6.\n"
             "Saving the list leaves %7 out.")
      .arg(skipped.size())
      .arg(one ? "line" : "lines", one ? "was" : "were", one ? "it holds" : "they hold",
           one ? "line" : "lines", named, one ? "it" : "them");
}

QString MovedTranspondersText(const std::vector<SkippedLine>& skipped, const SatelliteTree& tree) {
  constexpr std::size_t kNamed = 5;
  QStringList lines;
  std::size_t more = 0;
  for (const SkippedLine& line : skipped) {
    // Fewer fields than a satellite's: the line was no satellite, and the
    // transponders after it are where they would have been.
    if (line.Fields <= 3 || line.Transponders == 0)
      continue;
    // Only lines that pass the test above count towards the five: with eight of them, five are
    // named and more ends at 3.
    if (lines.size() == kNamed) {
      ++more;
      continue;
    }
    const bool one = line.Transponders == 1;
    const QString its = QString("Line %1: its %2 %3")
                            .arg(line.Line)
                            .arg(line.Transponders)
                            .arg(one ? "transponder" : "transponders");
    if (line.Under == SkippedLine::kNoSatellite) {
      lines << its + QString(" %1 left out too, with no satellite above %2.")
                         .arg(one ? "is" : "are", one ? "it" : "them");
    } else {
      // Both values go in with one arg call, so a percent sequence in a satellite's name is not
      // taken for a placeholder.
      lines << its + QString(" %1 now under %2.")
                         .arg(one ? "is" : "are",
                              BytesToText(tree.satellite(line.Under).Record.Name));
    }
  }
  if (more > 0)
    lines << QString("And so for %1 more %2.").arg(more).arg(more == 1 ? "line" : "lines");
  return lines.join('\n');
}

QString WindowCaption(const DeviceModel* model) {
  if (model == nullptr)
    return "Orbilog";
  return QString("Orbilog  [ ") + ModelId(*model) + " ]";
}

}  // namespace orbilog
