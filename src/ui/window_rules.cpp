/*
 * Works out the texts and file paths a window shows or writes to, as plain functions of their
 * arguments that keep no state.
 */
#include "window_rules.h"

namespace orbilog {
namespace {

bool IsSeparator(QChar c) {
#ifdef _WIN32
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
  return -1;
}

}  // namespace

QString ErrorBoxText(const QString& message) {
  // Compares character codes: a final letter or digit lies above the point and gets one, while a
  // final '.', '!' or ')' does not.
  if (!message.isEmpty() && message.back() > QChar('.'))
    return message + '.';
  return message;
}

QString SaveTarget(const QString& chosen) {
  const qsizetype dot = chosen.lastIndexOf('.');
  // A dot inside a folder name is no extension: "a.b/list" has its last separator after the dot
  // and becomes "a.b/list.obw".
  const bool hasExtension = dot >= 0 && LastSeparator(chosen) < dot;
  if (hasExtension && chosen.mid(dot) == ".obw")
    return chosen;
  return chosen + ".obw";
}

QString ImagePath(const QString& sourcePath, DeviceModel model) {
  // Without a separator the search gives -1, so left(0) is empty and the image path is a bare file
  // name.
  return sourcePath.left(LastSeparator(sourcePath) + 1) + ModelId(model) + ".BIN";
}

QString WindowCaption(const DeviceModel* model) {
  if (model == nullptr)
    return "Orbilog";
  return QString("Orbilog  [ ") + ModelId(*model) + " ]";
}

}  // namespace orbilog
