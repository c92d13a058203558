// The file commands of the main window: Open, Save and Convert.
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include "check/convert_loss.h"
#include "list/channel_list.h"
#include "list/model_line.h"
#include "mainStart.h"
#include "pictures/byte_text.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/line_reader.h"
#include "ui/base/window_rules.h"
#include "ui/files/file_questions.h"
#include "ui/files/list_backups.h"
#include "ui/files/recent_lists.h"
#include "ui_mainStart.h"

namespace orbilog {
namespace {

// The busy cursor for as long as it lives, so that every way out restores it.
class BusyCursor {
 public:
  BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// The label of the panel field that shows a list line's field.
QString FieldLabel(const Ui::TForm1& u, Error::Field field, DeviceModel model) {
  const QLabel* satellite[] = {u.Label3,  u.Label4,
                               u.Label5,  u.Label6,
                               u.Label7,  model == DeviceModel::RX5173K ? u.Label16 : u.Label8,
                               u.Label9,  u.Label10,
                               u.Label11, u.Label12};
  const QLabel* transponder[] = {u.Label13, u.Label14, u.Label15};
  const int place = field.Place - 1;
  if (field.Line == Error::LineKind::Satellite && place >= 0 && place < 10)
    return satellite[place]->text();
  if (field.Line == Error::LineKind::Transponder && place >= 0 && place < 3)
    return transponder[place]->text();
  return {};
}

// Where in the file a failure stands, for the box's detailed text.
QString PlaceText(const Ui::TForm1& u, const Error& e, DeviceModel model) {
  if (e.line() <= 0)
    return {};
  const QString label = FieldLabel(u, e.field(), model);
  //: Where a value of a list file failed: %1 is its line
  const QString place = QCoreApplication::translate("orbilog::TForm1", "line %1").arg(e.line());
  //: %1 is the line of a list file, %2 the panel field's label, such as LNB Low
  return label.isEmpty() ? place
                         : QCoreApplication::translate("orbilog::TForm1", "line %1, %2")
                               .arg(e.line())
                               .arg(label);
}

// Where a file dialog starts: the open list's folder, else that of the
// list last opened or saved, else where the system likes.
QString DialogFolder(const QString& listPath) {
  if (!listPath.isEmpty())
    return FolderOf(listPath);
  const QStringList recent = RecentLists().paths();
  return recent.isEmpty() ? QString() : FolderOf(recent.front());
}

}  // namespace

void TForm1::Button2Click() {
  if (!mayDiscardChanges())
    return;
  // Lists are mostly kept together: the dialog starts where the open one is.
  //: The file dialog's filter: keep "|" and the patterns
  const QString filter = tr("Support File(*.obd;*.obw)|*.obd;*.obw");
  auto path = prompts_->openFileName(filter, DialogFolder(SourcePath));
  if (!path)
    return;
  openListFile(*path);
}

void TForm1::openFromCommandLine(const QString& path) {
  Guard([&] { openListFile(path); });
}

// A list the user opened: remembered among the recent ones once it loaded.
void TForm1::openListFile(const QString& path) {
  openFile(path);
  if (SourcePath == path)
    RecentLists().add(path);
}

// A recent list that is gone is taken off the menu, with a word.
void TForm1::openRecent(const QString& path) {
  if (!mayDiscardChanges())
    return;
  if (!StampOf(SystemBytes(path)).Exists) {
    RecentLists().remove(path);
    ask(tr("%1 is no longer there; it is taken off the recent lists.")
            .arg(QDir::toNativeSeparators(path)),
        "WARNING", Icon::Warning);
    return;
  }
  openListFile(path);
}

// Nothing of the window changes unless the whole file loads.
void TForm1::openFile(const QString& path) {
  const std::string bytes = SystemBytes(path);
  RefuseSpecialFile(bytes);
  std::optional<DeviceModel> model;
  std::vector<SkippedLine> skipped;
  std::optional<NulStop> nul;
  std::string firstLine;
  SatelliteTree loaded;
  const FileStamp opened = StampOf(bytes);
  {
    // Closed before any message is shown, so that the file is not held
    // open while the user reads it.
    LineReader reader(bytes);
    model = ReadListModel(reader, &firstLine);
    try {
      if (model)
        loaded = ParseChannelLines(reader, 2, &skipped, nullptr, &nul);
    } catch (Error& e) {
      // The box's text stays the conversion's own; where it failed is told
      // beside it.
      e.setDetails(SystemBytes(PlaceText(*ui_, e, *model)));
      throw;
    }
  }
  if (!model) {
    //: A message of the original program, in its own English
    ask(tr("Unkown Device Type!"), "ERROR", Icon::Error, Buttons::Ok, Owner::MainWindow,
        SystemText(UnknownModelError(firstLine).what()));
    return;
  }

  SourcePath = path;
  files_->remember(path, opened);
  showList(*model, loaded);
  if (!skipped.empty() || nul)
    ask(ListWarningsText(skipped, nul, tree_), "WARNING", Icon::Warning);
}

void TForm1::showList(DeviceModel model, SatelliteTree& nodes) {
  ui_->ComboBox3->setCurrentIndex(static_cast<int>(model));
  applyModelPanel(model);
  enableListButtons();
  ui_->Label1->setText(SourcePath);
  model_.replaceNodes(nodes);
  // clear() leaves an empty stack as unclean as it was (a new list's), so
  // the list shown is marked as saved itself.
  undo_.clear();
  undo_.setClean();
  // "[*]" is where Qt shows the mark of unsaved changes: "*" or nothing.
  setWindowTitle(WindowCaption(&model) + "[*]");
}

// A new list is one satellite of the chosen model, with no file yet: it is
// unsaved from the start, and its first save gives it its path.
void TForm1::newList() {
  if (!mayDiscardChanges())
    return;
  std::optional<DeviceModel> model = prompts_->chooseModel(deviceModel());
  if (!model)
    return;
  SatelliteTree fresh;
  fresh.appendSatellite(NewSatRecord());
  SourcePath.clear();
  showList(*model, fresh);
  undo_.resetClean();
  selectNode(NodeRef{&tree_.satellite(0), -1});
  // The first thing to do is to name it.
  ui_->Edit1->setFocus();
  ui_->Edit1->selectAll();
}

void TForm1::Button3Click() {
  saveAs();
}

bool TForm1::saveAs() {
  if (tree_.empty())
    return false;
  // A new list has no name yet; its dialog starts among the user's lists.
  const QString start =
      ui_->Label1->text().isEmpty() ? DialogFolder(SourcePath) : ui_->Label1->text();
  //: The file dialog's filter: keep "|" and the pattern
  auto chosen = prompts_->saveFileName(tr("Save File(*.obw)|*.obw"), start);
  if (!chosen)
    return false;
  return saveTo(*chosen, SaveTarget(*chosen));
}

// Ctrl+S, and Save in the unsaved-changes question: the open list is
// written where it came from; a list that is not an .obw list yet goes
// through the dialog.
bool TForm1::saveInPlace() {
  if (!SavesInPlace(SourcePath) || tree_.empty())
    return saveAs();
  return saveTo(SourcePath, SourcePath);
}

bool TForm1::saveTo(const QString& chosen, const QString& target) {
  if (!files_->mayWrite(chosen, target))
    return false;
  ui_->Label1->setText(target);
  bool noBackup = false;
  try {
    noBackup = backups_->keepBeforeSaving(SystemBytes(target));
    try {
      WriteChannelList(tree_, deviceModel(), SystemBytes(target));
    } catch (const Error&) {
      backups_->forget(SystemBytes(target));
      throw;
    }
  } catch (const Error& e) {
    // The writer's messages name a folder at most; the box names the file.
    //: %1 is the file's path, %2 the system's reason
    throw PathError(
        tr("Cannot save \"%1\". %2").arg("%1", SystemText(e.shown(kWindowQuoteLimit, false))),
        SystemBytes(QDir::toNativeSeparators(target)));
  }
  files_->rememberNow(target);
  if (SourcePath.isEmpty())
    SourcePath = target;  // a new list's first save
  undo_.setClean();
  RecentLists().add(target);
  if (noBackup) {
    //: %1 is the list's path
    ask(tr("%1 is saved without a backup: its name is too long for the name of a backup beside "
           "it.")
            .arg(QDir::toNativeSeparators(target)),
        "WARNING", Icon::Warning);
  }
  return true;
}

// A list whose values the image cannot hold as they are is converted only
// when the user says so, knowing what is lost.
bool TForm1::mayLoseInImage() {
  check::ConvertLoss loss =
      check::SumConvertLoss(check::CheckTree(tree_, deviceModel(), check::CodeSet::Image()));
  if (!loss.any())
    return true;
  return ask(SystemText(check::ConvertAnywayQuestion(loss)), "WARNING", Icon::Warning,
             Buttons::YesNoDefaultNo) == Answer::Yes;
}

void TForm1::Button1Click() {
  if (tree_.empty()) {
    ask(tr("No Data to Convert!"), "WARNING", Icon::Warning);
    return;
  }
  // The image goes beside the list, which a new list does not have yet.
  if (SourcePath.isEmpty()) {
    ask(tr("Save the new list first: its image is written into the list's folder."), "WARNING",
        Icon::Warning);
    return;
  }
  if (!mayLoseInImage() || !files_->mayConvert(SourcePath))
    return;
  const QString imagePath = ImagePath(SourcePath, deviceModel());
  if (IsSameFile(SystemBytes(imagePath), SystemBytes(SourcePath))) {
    //: %1 is the image file's path
    throw PathError(tr("Cannot write the image \"%1\": it is the open list itself, which it would "
                       "replace. Save the list under another name first"),
                    SystemBytes(imagePath));
  }
  ConvertPath = imagePath;
  ui_->Label2->setText(ConvertPath);
  QString failure;
  bool written = false;
  {
    BusyCursor busy;
    // A buffer that cannot be had is the one failure the error box shows.
    ImageBytes image =
        BuildReceiverImage(tree_, deviceModel(), ui_->ComboBox1->currentIndex(), allocate_);
    try {
      WriteReceiverImage(SystemBytes(ConvertPath), image);
      written = true;
    } catch (const Error& e) {
      failure = SystemText(e.shown(kWindowQuoteLimit, false));
    } catch (const std::exception& e) {
      failure = SystemText(e.what());
    }
  }
  if (written) {
    ask(tr("Conversion Completed!"), "PROMPT", Icon::Information, Buttons::Ok, Owner::None);
  } else {
    // The fixed text stays; the cause is told under it, where it is seen.
    //: A message of the original program
    ask(tr("Error in data format!"), "ERROR", Icon::Error, Buttons::Ok, Owner::None, {},
        //: %1 is the image file, %2 the system's reason
        tr("Writing %1 failed: %2").arg(QDir::toNativeSeparators(ConvertPath), failure));
  }
}

}  // namespace orbilog
