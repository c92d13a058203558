// Cut, copy and paste. The clipboard holds the list file's own lines for
// the nodes, as plain text and under a type of ours with the bytes exact,
// so that a copy goes into another Orbilog window or a text editor alike.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <optional>

#include "list/list_fragment.h"
#include "mainStart.h"
#include "pictures/byte_text.h"
#include "platform/error.h"
#include "ui/model/list_lines_mime.h"
#include "ui_mainStart.h"

namespace orbilog {

void TForm1::copySelected() {
  NodeRef node = selected();
  if (!node)
    return;
  auto* mime = new QMimeData;
  PutNodeLines(*mime, node);
  QApplication::clipboard()->setMimeData(mime);
}

void TForm1::cutSelected() {
  NodeRef node = selected();
  if (!node)
    return;
  copySelected();
  const StepName step{kSteps,
                      //: The undo step; %1 is a satellite's name or a transponder
                      QT_TRANSLATE_NOOP("orbilog::TForm1", "Cut %1"), BytesToText(node.text())};
  if (node.isSatellite())
    push(new SatelliteStep(stepView(), static_cast<int>(node.Sat->row())), step);
  else
    push(new TransponderStep(stepView(), *node.Sat, node.Tp), step);
}

// The lines read all or nothing; nothing after saying why they cannot be
// in failure, a text of the line (%1) and the reason (%2).
std::optional<ListFragment> TForm1::fragmentOf(const std::string& bytes, const QString& failure) {
  try {
    return ParseListFragment(bytes);
  } catch (const Error& e) {
    ask(failure.arg(e.line()).arg(SystemText(e.shown(kWindowQuoteLimit, false))), "ERROR",
        Icon::Error);
    return std::nullopt;
  }
}

// Transponders go under sat from tpRow on, satellites from satRow on, all
// in one step.
void TForm1::insertFragment(ListFragment& fragment, SatNode* sat, int tpRow, int satRow,
                            const StepName& step) {
  auto steps = std::make_unique<QUndoCommand>();
  for (TpNode& tp : fragment.Transponders)
    new TransponderStep(stepView(), *sat, tpRow++, std::move(tp), "", steps.get());
  for (auto& satellite : fragment.Satellites)
    new SatelliteStep(stepView(), satRow++, std::move(satellite), "", steps.get());
  push(steps.release(), step);
}

// Satellites go after the selected satellite (or at the end); transponders
// before any satellite line go under the selected satellite, after the
// selected transponder or at its end.
void TForm1::pasteClipboard() {
  std::optional<std::string> bytes = ListLinesOf(QApplication::clipboard()->mimeData());
  if (!bytes)
    return;
  //: %1 is the line of the pasted text, %2 why it cannot be read
  std::optional<ListFragment> fragment = fragmentOf(*bytes, tr("Cannot paste: line %1: %2"));
  if (!fragment || fragment->empty())
    return;
  NodeRef node = selected();
  if (!fragment->Transponders.empty() && !node) {
    ask(tr("No select any Sat!"), "ERROR", Icon::Error);
    return;
  }
  const int tpRow =
      !node ? 0
            : (node.isTransponder() ? node.Tp + 1 : static_cast<int>(node.Sat->Children.size()));
  const int satRow =
      node ? static_cast<int>(node.Sat->row()) + 1 : static_cast<int>(tree_.satelliteCount());
  insertFragment(*fragment, node ? node.Sat : nullptr, tpRow, satRow,
                 {kSteps, QT_TRANSLATE_NOOP("orbilog::TForm1", "Paste")});
}

// A node dragged from another window comes as its lines, as a paste would,
// at the place it was dropped; it is then the node the user looks at.
void TForm1::copyDropped(const std::string& lines, SatNode* to, int row) {
  //: %1 is the line of the dropped text, %2 why it cannot be read
  std::optional<ListFragment> fragment = fragmentOf(lines, tr("Cannot drop: line %1: %2"));
  if (!fragment || fragment->empty() || (!fragment->Transponders.empty() && to == nullptr))
    return;
  if (to != nullptr) {
    const int count = static_cast<int>(to->Children.size());
    const int at = row < 0 || row > count ? count : row;
    insertFragment(*fragment, to, at, 0, {kSteps, QT_TRANSLATE_NOOP("orbilog::TForm1", "Drop")});
    ui_->TreeView1->expand(model_.indexOf(NodeRef{to, -1}));
    selectNode(NodeRef{to, at});
    return;
  }
  const int count = static_cast<int>(tree_.satelliteCount());
  const int at = row < 0 || row > count ? count : row;
  insertFragment(*fragment, nullptr, 0, at, {kSteps, QT_TRANSLATE_NOOP("orbilog::TForm1", "Drop")});
  selectNode(NodeRef{&tree_.satellite(static_cast<std::size_t>(at)), -1});
}

}  // namespace orbilog
