// Made by mainStart.cpp and a mainStart_*.cpp per group of the window's handlers.
//
// The main window: the satellite tree, the "Sat Info" and "TP Info" panels
// and the buttons that open, save, convert and edit a channel list.
//
// Every handler runs through one guard: an error it does not answer itself
// is shown in the application-wide error box, and the window goes on.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QUndoStack>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/satellite_tree.h"
#include "image/image_builder.h"
#include "import/shipped_tables.h"
#include "ui/editing/edit_steps.h"
#include "ui/editing/step_names.h"
#include "ui/host/list_host.h"
#include "ui/model/list_marks.h"
#include "ui/model/satellite_model.h"
#include "ui/prompts/prompts.h"

namespace Ui {
class TForm1;
}

class QAction;
class QMenu;

namespace orbilog {

class CommandSet;
class FileQuestions;
class ListBackups;
class ListTools;
class RecoveryCopy;
struct ListFragment;
struct ListHost;
struct OrphanedCopy;

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  // Without prompts, the window asks through Qt's own boxes and dialogs.
  explicit TForm1(Prompts* prompts = nullptr, QWidget* parent = nullptr);
  ~TForm1() override;

  Ui::TForm1& ui() { return *ui_; }
  SatelliteTree& tree() { return tree_; }
  SatelliteModel& model() { return model_; }
  ListMarks& marks() { return *marks_; }
  DeviceModel deviceModel() const;
  const QString& sourcePath() const { return SourcePath; }
  const QString& convertPath() const { return ConvertPath; }
  // Unsaved changes: the undo stack is away from where it was saved.
  bool isModified() const { return !undo_.isClean(); }
  QUndoStack& undoStack() { return undo_; }
  // Records released since the window was made, by kind.
  int releasedSatellites() const { return releasedSats_; }
  int releasedTransponders() const { return releasedTps_; }

  void setImageAllocator(ImageAllocator allocate) { allocate_ = allocate; }
  // Where Import and Update look for the scan tables that come with Orbilog.
  void setShippedPlaces(ShippedPlaces places) { shipped_ = std::move(places); }
  // How Import and Update download current data; none until set.
  void setDownloads(WebDownloads downloads) { downloads_ = std::move(downloads); }

  // Opens a list as "Open" does once a path is chosen (the command line).
  void openFromCommandLine(const QString& path);
  // Offers, one by one, the unsaved lists of windows that did not end
  // normally; true once one is open in this window.
  bool offerRecovery();
  RecoveryCopy& recovery() { return *recovery_; }

  // Runs work, showing what it throws in the application-wide error box.
  void Guard(const std::function<void()>& work);

  void Button1Click();  // Convert
  void Button2Click();  // Open
  void Button3Click();  // Save
  void Button4Click();  // Update "Sat Info"
  void Button5Click();  // Update "TP Info"
  void Button6Click();  // Add Sat
  void Button7Click();  // Add TP
  void Button8Click();  // Del Sat
  void Button9Click();  // Del TP
  void TreeView1Click(const QModelIndex& index);
  void TreeView1Deletion(std::int32_t kind);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void connectHandlers();
  // Where the screen cannot hold the form, it goes into a scroll area
  // (mainStart_fit.cpp).
  void fitScreen();
  void applyModelPanel(DeviceModel model);
  void enableListButtons();
  NodeRef selected() const;
  void showPanels(NodeRef node);
  void selectNear(const QModelIndex& parent, int row);
  bool mayDiscardChanges();
  void openFile(const QString& path);
  // Shows nodes as the list of the given model, at SourcePath, with no
  // changes to undo.
  void showList(DeviceModel model, SatelliteTree& nodes);
  void newList();
  void enableListCommands(bool enabled);
  void openListFile(const QString& path);
  void openRecent(const QString& path);
  bool saveAs();
  bool saveInPlace();
  bool saveTo(const QString& chosen, const QString& target);
  void openRecovered(const OrphanedCopy& copy);
  bool mayLoseInImage();
  // The commands of the context menu and the keys (mainStart_commands.cpp,
  // mainStart_clipboard.cpp).
  void setupCommands();
  void retranslateCommands();
  void showContextMenu(const QPoint& at);
  // The language (mainStart_language.cpp).
  void addLanguageMenu(QMenu& menu);
  void chooseLanguage(const QString& code);
  void retranslate();
  void followLayoutDirection();
  void contextMenuAtSelection();
  void showAbout();
  void showShortcuts();
  void saveByKey();
  void saveAsByKey();
  void closeByKey();
  void deleteSelected();
  void addSatelliteAndSelect();
  void addTransponderAndSelect();
  void copySelected();
  void cutSelected();
  void pasteClipboard();
  std::optional<ListFragment> fragmentOf(const std::string& bytes, const QString& failure);
  void insertFragment(ListFragment& fragment, SatNode* sat, int tpRow, int satRow,
                      const StepName& step);
  void copyDropped(const std::string& lines, SatNode* to, int row);
  // What the window's collaborators take from it (mainStart_host.cpp).
  ListHost host();
  void selectAndOpen(NodeRef node);

  void selectNode(NodeRef node);
  StepView stepView();
  // Does the step, as one that undo can take back, under its name.
  void push(QUndoCommand* step, const StepName& name);
  Answer ask(const QString& text, const QString& caption, Icon icon, Buttons buttons = Buttons::Ok,
             Owner owner = Owner::MainWindow, const QString& details = {},
             const QString& informative = {});

  std::unique_ptr<Ui::TForm1> ui_;
  std::unique_ptr<Prompts> ownPrompts_;
  Prompts* prompts_;
  std::unique_ptr<FileQuestions> files_;
  std::unique_ptr<ListBackups> backups_;
  std::unique_ptr<RecoveryCopy> recovery_;
  SatelliteTree tree_;
  SatelliteModel model_;
  ImageAllocator allocate_ = AllocateImage;
  ShippedPlaces shipped_ = ShippedPlacesHere();
  WebDownloads downloads_;
  QString SourcePath;
  QString ConvertPath;
  // Before the undo stack, whose last signals, as it goes, reach the commands.
  std::unique_ptr<CommandSet> commands_;  // beyond the buttons, with the menu
  QUndoStack undo_;
  StepNames stepNames_;
  bool pushing_ = false;
  std::unique_ptr<ListMarks> marks_;
  std::unique_ptr<ListTools> tools_;  // find, the check list and the pictures
  int releasedSats_ = 0;
  int releasedTps_ = 0;
  bool mirrored_ = false;  // the form laid out right to left
  QWidget* form_ = this;   // what holds the form's controls
};

// The program's one window, made at start-up.
extern TForm1* Form1;

}  // namespace orbilog
