/*
 * Writes a node's list lines into mime data in two forms and reads them back, exact bytes first.
 * Reading has three outcomes: the bytes, nothing to read, or an Error for text that cannot be
 * mapped.
 */
#include "list_lines_mime.h"

#include <QCoreApplication>
#include <QMimeData>

#include "list/channel_list.h"
#include "pictures/byte_text.h"
#include "platform/error.h"

namespace orbilog {
namespace {

constexpr const char* kLinesType = "application/x-orbilog-list-lines";

std::string LinesOf(NodeRef node) {
  return node.isSatellite() ? FormatSatelliteLines(*node.Sat)
                            : FormatTransponderLine(node.tp()->Record);
}

}  // namespace

void PutNodeLines(QMimeData& data, NodeRef node) {
  const std::string lines = LinesOf(node);
  data.setText(BytesToText(lines));
  // The length is passed along, so a zero byte does not cut the lines short.
  data.setData(kLinesType, QByteArray(lines.data(), static_cast<qsizetype>(lines.size())));
}

bool HasListLines(const QMimeData* data) {
  return data != nullptr && data->hasFormat(kLinesType);
}

std::optional<std::string> ListLinesOf(const QMimeData* data) {
  if (data == nullptr)
    return std::nullopt;
  // Asked before the text, since PutNodeLines() sets both and only this form skips the 8-bit
  // mapping.
  if (HasListLines(data))
    return data->data(kLinesType).toStdString();
  if (!data->hasText())
    return std::nullopt;
  std::optional<std::string> bytes = TextToBytes(data->text());
  if (!bytes)
    throw Error(SystemBytes(QCoreApplication::translate(
        "ListLines", "The text holds a character that a list cannot hold")));
  return bytes;
}

}  // namespace orbilog
