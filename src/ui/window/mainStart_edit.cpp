// The editing commands of the main window: the panels, Update, Add, Delete.
#include <QCoreApplication>
#include <algorithm>

#include "data/number_conversion.h"
#include "list/channel_list.h"
#include "mainStart.h"
#include "pictures/byte_text.h"
#include "rules/polarity.h"
#include "typed_values.h"
#include "ui_mainStart.h"

namespace orbilog {
namespace {

QString Decimal(std::int32_t value) {
  return QString::number(value);
}

QString NameProblemText(NameProblem problem) {
  switch (problem) {
    case NameProblem::Empty:
      return QCoreApplication::translate("orbilog::TForm1", "Name is empty!");
    case NameProblem::Tab:
      //: A message of the original program
      return QCoreApplication::translate("orbilog::TForm1", "Name has a TAB!");
    case NameProblem::UnpairedQuote:
      //: ` and ’ are the characters to type instead of the quote
      return QCoreApplication::translate(
          "orbilog::TForm1", "Name has a quote without its partner! Use ` or \u2019 instead.");
    case NameProblem::None:
      break;
  }
  return {};
}

}  // namespace

void TForm1::TreeView1Click(const QModelIndex&) {
  showPanels(selected());
}

void TForm1::showPanels(NodeRef node) {
  if (!node)
    return;
  const TSatRecord& sat = SatelliteByPosition(node)->Record;
  Ui::TForm1& u = *ui_;
  u.GroupBox2->hide();
  u.Edit1->setProgramText(BytesToText(sat.Name));
  u.Edit2->setProgramText(Decimal(sat.LnbLow));
  u.Edit3->setProgramText(Decimal(sat.LnbHigh));
  u.Edit4->setProgramText(SystemText(LongitudeText(sat.Longitude)));
  u.ComboBox2->setCurrentIndex(sat.West);
  u.ComboBox4->setCurrentIndex(sat.Tone22k);
  (deviceModel() == DeviceModel::RX5173K ? u.ComboBox9 : u.ComboBox5)
      ->setCurrentIndex(sat.ModeOrBand);
  u.ComboBox6->setCurrentIndex(sat.Diseqc10Port);
  u.ComboBox7->setCurrentIndex(sat.Diseqc11Port);
  u.Edit5->setProgramText(Decimal(sat.IfChannel));
  u.Edit6->setProgramText(Decimal(sat.CenterFreq));
  if (node.kind() != kTransponderKind)
    return;
  const TTpRecord& tp = node.tp()->Record;
  u.GroupBox2->show();
  u.ComboBox8->setCurrentIndex(tp.Polarity);
  u.Edit7->setProgramText(Decimal(tp.Freq));
  u.Edit8->setProgramText(Decimal(tp.SymbolRate));
}

// Every field is converted before any is stored: a bad one changes nothing.
void TForm1::Button4Click() {
  NodeRef node = selected();
  if (!node) {
    //: A message of the original program, in its own English
    ask(tr("No select anything!"), "WARNING", Icon::Warning);
    return;
  }
  SatNode* satNode = SatelliteByPosition(node);
  const Ui::TForm1& u = *ui_;
  TSatRecord sat = satNode->Record;
  sat.Name = TextToBytes(u.Edit1->text()).value_or(std::string());
  if (NameProblem problem = CheckSatelliteName(sat.Name); problem != NameProblem::None) {
    ask(NameProblemText(problem), "WARNING", Icon::Warning);
    return;
  }
  sat.LnbLow = TypedInteger(*u.Edit2, *u.Label4);
  sat.LnbHigh = TypedInteger(*u.Edit3, *u.Label5);
  sat.Longitude = TypedTenths(*u.Edit4, *u.Label6);
  sat.West = u.ComboBox2->currentIndex();
  sat.Tone22k = u.ComboBox4->currentIndex();
  sat.ModeOrBand =
      (deviceModel() == DeviceModel::RX5173K ? u.ComboBox9 : u.ComboBox5)->currentIndex();
  sat.Diseqc10Port = u.ComboBox6->currentIndex();
  sat.Diseqc11Port = u.ComboBox7->currentIndex();
  sat.IfChannel = TypedInteger(*u.Edit5, *u.Label11);
  sat.CenterFreq = TypedInteger(*u.Edit6, *u.Label12);
  const StepName step{kSteps,
                      //: The undo step; %1 is a satellite's name
                      QT_TRANSLATE_NOOP("orbilog::TForm1", "Update %1"), BytesToText(sat.Name)};
  push(new SetSatelliteStep(stepView(), *satNode, std::move(sat)), step);
  for (LimitedLineEdit* e : {u.Edit1, u.Edit2, u.Edit3, u.Edit4, u.Edit5, u.Edit6})
    e->markApplied();
}

void TForm1::Button5Click() {
  NodeRef node = selected();
  if (!node || node.kind() != kTransponderKind)
    return;
  const Ui::TForm1& u = *ui_;
  TTpRecord tp = node.tp()->Record;
  tp.Polarity = u.ComboBox8->currentIndex();
  tp.Freq = TypedInteger(*u.Edit7, *u.Label13);
  tp.SymbolRate = TypedInteger(*u.Edit8, *u.Label14);
  tp.Caption = TransponderCaption(SystemBytes(u.Edit7->text()), PolarityLetter(tp.Polarity),
                                  SystemBytes(u.Edit8->text()));
  const StepName step{kSteps,
                      //: The undo step; %1 is a transponder, such as 11362 H 22000
                      QT_TRANSLATE_NOOP("orbilog::TForm1", "Update %1"), BytesToText(tp.Caption)};
  push(new SetTransponderStep(stepView(), *node.Sat, node.Tp, std::move(tp)), step);
  for (LimitedLineEdit* e : {u.Edit7, u.Edit8})
    e->markApplied();
}

// The selection moves to the node that took the deleted one's place, else
// the one before it, else the parent; the panels follow it.
void TForm1::selectNear(const QModelIndex& parent, int row) {
  const int count = model_.rowCount(parent);
  QModelIndex next = count == 0 ? parent : model_.index(std::min(row, count - 1), 0, parent);
  auto* selection = ui_->TreeView1->selectionModel();
  if (next.isValid()) {
    selection->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect);
  } else {
    selection->clear();
  }
}

void TForm1::Button6Click() {
  auto sat = std::make_unique<SatNode>();
  sat->Record = NewSatRecord();
  push(new SatelliteStep(stepView(), static_cast<int>(tree_.satelliteCount()), std::move(sat)),
       {kSteps, QT_TRANSLATE_NOOP("orbilog::TForm1", "Add Sat")});
}

void TForm1::Button7Click() {
  NodeRef node = selected();
  if (!node) {
    //: A message of the original program, in its own English
    ask(tr("No select any Sat!"), "ERROR", Icon::Error);
    return;
  }
  SatNode& sat = *SatelliteByPosition(node);
  push(new TransponderStep(stepView(), sat, static_cast<int>(sat.Children.size()),
                           TpNode{NewTpRecord()}),
       {kSteps, QT_TRANSLATE_NOOP("orbilog::TForm1", "Add TP")});
}

// The buttons leave the selection where it is; these commands add as they
// do and then select the new node, ready to be filled in.
void TForm1::addSatelliteAndSelect() {
  Button6Click();
  selectNode(NodeRef{&tree_.satellite(tree_.satelliteCount() - 1), -1});
}

void TForm1::addTransponderAndSelect() {
  NodeRef node = selected();
  SatNode* sat = node ? SatelliteByPosition(node) : nullptr;
  const std::size_t before = sat ? sat->Children.size() : 0;
  Button7Click();
  if (sat == nullptr || sat->Children.size() == before)
    return;
  ui_->TreeView1->expand(model_.indexOf(NodeRef{sat, -1}));
  selectNode(NodeRef{sat, static_cast<int>(before)});
}

void TForm1::Button8Click() {
  NodeRef node = selected();
  if (!node)
    return;
  SatNode* sat = SatelliteByKind(node);
  if (sat == nullptr)
    return;
  //: A question of the original program; %1 is the satellite's name
  QString question = tr("del Sat [ %1 ]").arg(BytesToText(sat->Record.Name));
  if (ask(question, "INFO", Icon::Information, Buttons::YesNo) != Answer::Yes)
    return;
  push(new SatelliteStep(stepView(), static_cast<int>(sat->row())),
       {kSteps, QT_TRANSLATE_NOOP("orbilog::TForm1", "Del Sat %1"), BytesToText(sat->Record.Name)});
}

void TForm1::Button9Click() {
  NodeRef node = selected();
  if (!node)
    return;
  if (node.kind() == kSatelliteKind) {
    //: A message of the original program, in its own English
    ask(tr("No Select Any TP"), "WARRING", Icon::Warning);
    return;
  }
  //: A question of the original program; %1 is the transponder, such as 11362 H 22000
  QString question = tr("del TP [ %1 ]").arg(BytesToText(node.tp()->Record.Caption));
  if (ask(question, "INFO", Icon::Information, Buttons::YesNo) != Answer::Yes)
    return;
  push(new TransponderStep(stepView(), *node.Sat, node.Tp),
       {kSteps, QT_TRANSLATE_NOOP("orbilog::TForm1", "Del TP %1"),
        BytesToText(node.tp()->Record.Caption)});
}

}  // namespace orbilog
