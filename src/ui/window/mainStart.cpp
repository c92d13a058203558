#include "mainStart.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QStyleFactory>

#include "command_set.h"
#include "form_accessibility.h"
#include "list/channel_list.h"
#include "pictures/byte_text.h"
#include "pictures/picture_style.h"
#include "platform/error.h"
#include "ui/base/window_rules.h"
#include "ui/commands/arrange.h"
#include "ui/commands/list_tools.h"
#include "ui/files/file_questions.h"
#include "ui/files/list_backups.h"
#include "ui/files/list_file_drop.h"
#include "ui/files/recovery_copy.h"
#include "ui_mainStart.h"

namespace orbilog {

TForm1* Form1 = nullptr;

namespace {

struct EditLimit {
  LimitedLineEdit* Ui::TForm1::*edit;
  int limit;
};

constexpr EditLimit kEditLimits[] = {{&Ui::TForm1::Edit1, 15}, {&Ui::TForm1::Edit2, 5},
                                     {&Ui::TForm1::Edit3, 5},  {&Ui::TForm1::Edit4, 5},
                                     {&Ui::TForm1::Edit5, 2},  {&Ui::TForm1::Edit6, 5},
                                     {&Ui::TForm1::Edit7, 5},  {&Ui::TForm1::Edit8, 5}};

}  // namespace

TForm1::TForm1(Prompts* prompts, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TForm1>()), model_(tree_) {
  if (prompts == nullptr) {
    ownPrompts_ = std::make_unique<QtPrompts>(this);
    prompts = ownPrompts_.get();
  }
  prompts_ = prompts;
  files_ = std::make_unique<FileQuestions>(*prompts_);
  backups_ = std::make_unique<ListBackups>();
  recovery_ = std::make_unique<RecoveryCopy>(
      [this] {
        return RecoveryCopy::List{FormatChannelList(tree_, deviceModel()), SourcePath};
      },
      [this](const QString& folder, const QString& reason) {
        //: %1 is the folder of the copies, %2 the system's reason
        ask(tr("No copy of the unsaved changes can be kept in %1, so a crash would lose them. %2")
                .arg(folder, reason),
            "WARNING", Icon::Warning);
      });
  setFont(FormFont(8));
  ui_->setupUi(this);
  NameFormControls(*ui_);
  setFixedSize(608, 532);
  followLayoutDirection();
  for (const EditLimit& e : kEditLimits)
    (ui_.get()->*e.edit)->setTypingLimit(e.limit);
  //: %1 is the character typed, such as Я
  ui_->Edit1->setRefusalText(tr("%1 cannot be written in a list name"));

  QTreeView* view = ui_->TreeView1;
  view->setModel(&model_);
  view->setHeaderHidden(true);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setIndentation(19);
  view->setRootIsDecorated(true);
  view->setUniformRowHeights(true);
  // The classic style draws the expand boxes and the connecting lines.
  if (QStyle* lines = QStyleFactory::create("Windows")) {
    lines->setParent(view);
    view->setStyle(lines);
  }
  view->setDragDropMode(QAbstractItemView::DragDrop);
  view->setDefaultDropAction(Qt::MoveAction);
  view->setDropIndicatorShown(true);
  view->setContextMenuPolicy(Qt::CustomContextMenu);
  // Its names are 8-bit Latin text and its transponders numbers: they read
  // left to right in every language, and "11362 H 22000" must not turn.
  view->setLayoutDirection(Qt::LeftToRight);
  marks_ = std::make_unique<ListMarks>(model_, [this] { return deviceModel(); });
  tree_.setDeletionHandler([this](std::int32_t kind) { TreeView1Deletion(kind); });
  connectHandlers();
  setupCommands();
  connect(&undo_, &QUndoStack::cleanChanged, this, [this](bool clean) {
    setWindowModified(!clean);
    recovery_->changed(!clean);
  });
  connect(&undo_, &QUndoStack::indexChanged, this, [this] { recovery_->changed(isModified()); });
  // A dropped list opens as a recent one does: after the question about
  // unsaved changes, and with a word when it is gone.
  new ListFileDrop(this, [this](const QString& path) { Guard([&] { openRecent(path); }); });
  ui_->Button2->setFocus();
}

TForm1::~TForm1() {
  tree_.setDeletionHandler(nullptr);
}

void TForm1::connectHandlers() {
  const std::pair<QPushButton*, void (TForm1::*)()> buttons[] = {
      {ui_->Button1, &TForm1::Button1Click}, {ui_->Button2, &TForm1::Button2Click},
      {ui_->Button3, &TForm1::Button3Click}, {ui_->Button4, &TForm1::Button4Click},
      {ui_->Button5, &TForm1::Button5Click}, {ui_->Button6, &TForm1::Button6Click},
      {ui_->Button7, &TForm1::Button7Click}, {ui_->Button8, &TForm1::Button8Click},
      {ui_->Button9, &TForm1::Button9Click}};
  for (const auto& [button, handler] : buttons) {
    connect(button, &QPushButton::clicked, this,
            [this, h = handler] { Guard([&] { (this->*h)(); }); });
  }
  connect(ui_->TreeView1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { showContextMenu(at); });
  connect(&model_, &SatelliteModel::moveRequested, this,
          [this](NodeRef node, SatNode* to, int row) {
            Guard([&] { MoveDropped(host(), node, to, row); });
          });
  connect(&model_, &SatelliteModel::copyRequested, this,
          [this](const std::string& lines, SatNode* to, int row) {
            Guard([&] { copyDropped(lines, to, row); });
          });
  // Enter in a panel's field applies the panel, as its Update button does.
  const std::pair<QLineEdit*, QPushButton*> fields[] = {
      {ui_->Edit1, ui_->Button4}, {ui_->Edit2, ui_->Button4}, {ui_->Edit3, ui_->Button4},
      {ui_->Edit4, ui_->Button4}, {ui_->Edit5, ui_->Button4}, {ui_->Edit6, ui_->Button4},
      {ui_->Edit7, ui_->Button5}, {ui_->Edit8, ui_->Button5}};
  for (const auto& [field, update] : fields)
    connect(field, &QLineEdit::returnPressed, update, &QPushButton::click);
  // Enter on a focused button presses it, as on the program's home platform.
  for (const auto& entry : buttons)
    entry.first->installEventFilter(this);
  connect(ui_->TreeView1, &QTreeView::clicked, this,
          [this](const QModelIndex& index) { Guard([&] { TreeView1Click(index); }); });
  // The panels follow the selection however it moves: keyboard, or a delete.
  connect(ui_->TreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { Guard([&] { showPanels(model_.node(current)); }); });
  // A screen reader selects a row without making it current; the panels
  // show what it selected, as they do for a click.
  connect(ui_->TreeView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { Guard([&] { showPanels(selected()); }); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* button = qobject_cast<QPushButton*>(watched);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (button != nullptr && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      button->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::Guard(const std::function<void()>& work) {
  QString message;
  QString details;
  try {
    work();
    return;
  } catch (const std::bad_alloc&) {
    // A list or a source too large for the memory, as the image buffer says.
    //: A message of the original program
    message = tr("Out of memory while expanding memory stream");
  } catch (const Error& e) {
    // A value quoted from a file may be megabytes long.
    message = SystemText(e.shown(kWindowQuoteLimit, false));
    details = SystemText(e.details());
  } catch (const std::exception& e) {
    message = SystemText(e.what());
  } catch (...) {
    message = tr("Unexpected error");
  }
  prompts_->message(ErrorBoxText(message), "Orbilog", Icon::Error, Buttons::Ok, Owner::Application,
                    details);
}

Answer TForm1::ask(const QString& text, const QString& caption, Icon icon, Buttons buttons,
                   Owner owner, const QString& details, const QString& informative) {
  return prompts_->message(text, caption, icon, buttons, owner, details, informative);
}

DeviceModel TForm1::deviceModel() const {
  auto model = CheckModel(ui_->ComboBox3->currentText().toStdString());
  return model ? *model : DeviceModel::RX2135S;
}

void TForm1::applyModelPanel(DeviceModel model) {
  const bool band = model == DeviceModel::RX5173K;
  ui_->Label16->setVisible(band);
  ui_->ComboBox9->setVisible(band);
  for (QWidget* w : std::initializer_list<QWidget*>{ui_->Label8, ui_->ComboBox5, ui_->Label11,
                                                    ui_->Edit5, ui_->Label12, ui_->Edit6}) {
    w->setVisible(!band);
  }
}

void TForm1::enableListButtons() {
  for (QPushButton* b :
       {ui_->Button3, ui_->Button6, ui_->Button7, ui_->Button8, ui_->Button9, ui_->Button1}) {
    b->setEnabled(true);
  }
  enableListCommands(true);
}

NodeRef TForm1::selected() const {
  const QModelIndexList rows = ui_->TreeView1->selectionModel()->selectedIndexes();
  return rows.isEmpty() ? NodeRef{} : model_.node(rows.front());
}

StepView TForm1::stepView() {
  return StepView{model_,
                  [this](NodeRef node) {
                    if (!pushing_)
                      selectNode(node);
                  },
                  [this](SatNode* parent, int row) {
                    // A change the user makes keeps a selection that
                    // survived it (Remove Duplicates); undo and redo go to
                    // where the change was.
                    if (pushing_ && selected())
                      return;
                    selectNear(parent ? model_.indexOf(NodeRef{parent, -1}) : QModelIndex(), row);
                  }};
}

void TForm1::selectNode(NodeRef node) {
  if (!node)
    return;
  QModelIndex index = model_.indexOf(node);
  ui_->TreeView1->scrollTo(index);
  ui_->TreeView1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  // A node that moved stays current without a signal; its panels may not.
  showPanels(node);
}

// A new step is done as it is pushed; only undo and redo move the selection
// to what they changed, so the commands keep their own selection rules.
void TForm1::push(QUndoCommand* step, const StepName& name) {
  stepNames_.name(*step, name);
  pushing_ = true;
  undo_.push(step);
  pushing_ = false;
}

// Unsaved changes are saved, discarded, or kept by not going on. A save
// that fails throws, and what was asked for does not happen.
bool TForm1::mayDiscardChanges() {
  if (!isModified())
    return true;
  switch (ask(tr("Changes not saved! Save them?"), "WARNING", Icon::Warning,
              Buttons::SaveDiscardCancel)) {
    case Answer::Save:
      return saveInPlace();
    case Answer::Discard:
      return true;
    default:
      return false;
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
  // Stays open when the question itself fails, such as a save that cannot
  // be written.
  bool close = false;
  Guard([&] { close = mayDiscardChanges(); });
  if (close) {
    recovery_->remove();
    event->accept();
  } else {
    event->ignore();
  }
}

void TForm1::TreeView1Deletion(std::int32_t kind) {
  // The tree owns the records and frees them; this keeps count of them.
  (kind == kSatelliteKind ? releasedSats_ : releasedTps_)++;
}

}  // namespace orbilog
