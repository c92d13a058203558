// Cut, copy and paste. The clipboard holds the list file's own lines for
// the nodes, as plain text and under a type of ours with the bytes exact,
// so that a copy goes into another Orbilog window or a text editor alike.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "list/channel_list.h"
#include "list/list_fragment.h"
#include "mainStart.h"
#include "pictures/byte_text.h"
#include "platform/error.h"
#include "ui_mainStart.h"

namespace orbilog {
namespace {

constexpr const char* kLinesType = "application/x-orbilog-list-lines";

std::string LinesOf(NodeRef node) {
  return node.isSatellite() ? FormatSatelliteLines(*node.Sat)
                            : FormatTransponderLine(node.tp()->Record);
}

// The clipboard's bytes: ours exactly where they are there, else its text
// through the window's 8-bit mapping.
std::optional<std::string> ClipboardBytes() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (data == nullptr)
    return std::nullopt;
  if (data->hasFormat(kLinesType))
    return data->data(kLinesType).toStdString();
  if (!data->hasText())
    return std::nullopt;
  std::optional<std::string> bytes = TextToBytes(data->text());
  if (!bytes)
    throw Error("The text holds a character that a list cannot hold");
  return bytes;
}

}  // namespace

void TForm1::copySelected() {
  NodeRef node = selected();
  if (!node)
    return;
  const std::string lines = LinesOf(node);
  auto* mime = new QMimeData;
  mime->setText(BytesToText(lines));
  mime->setData(kLinesType, QByteArray(lines.data(), static_cast<qsizetype>(lines.size())));
  QApplication::clipboard()->setMimeData(mime);
}

void TForm1::cutSelected() {
  NodeRef node = selected();
  if (!node)
    return;
  copySelected();
  const QString step = "Cut " + BytesToText(node.text());
  if (node.isSatellite())
    push(new SatelliteStep(stepView(), static_cast<int>(node.Sat->row()), step));
  else
    push(new TransponderStep(stepView(), *node.Sat, node.Tp, step));
}

// Satellites go after the selected satellite (or at the end); transponders
// before any satellite line go under the selected satellite, after the
// selected transponder or at its end. All of it is one step.
void TForm1::pasteClipboard() {
  std::optional<std::string> bytes = ClipboardBytes();
  if (!bytes)
    return;
  ListFragment fragment;
  try {
    fragment = ParseListFragment(*bytes);
  } catch (const Error& e) {
    ask(QString("Cannot paste: line %1: %2")
            .arg(e.line())
            .arg(SystemText(e.shown(kWindowQuoteLimit, false))),
        "ERROR", Icon::Error);
    return;
  }
  if (fragment.empty())
    return;
  NodeRef node = selected();
  if (!fragment.Transponders.empty() && !node) {
    ask("No select any Sat!", "ERROR", Icon::Error);
    return;
  }
  auto step = std::make_unique<QUndoCommand>("Paste");
  if (!fragment.Transponders.empty()) {
    int row = node.isTransponder() ? node.Tp + 1 : static_cast<int>(node.Sat->Children.size());
    for (TpNode& tp : fragment.Transponders)
      new TransponderStep(stepView(), *node.Sat, row++, std::move(tp), "", step.get());
  }
  int row = node ? static_cast<int>(node.Sat->row()) + 1 : static_cast<int>(tree_.satelliteCount());
  for (auto& sat : fragment.Satellites)
    new SatelliteStep(stepView(), row++, std::move(sat), "", step.get());
  push(step.release());
}

}  // namespace orbilog
