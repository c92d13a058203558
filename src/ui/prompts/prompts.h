// Every question the window asks the user: message boxes and file dialogs,
// behind one small interface so that tests can answer them.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/satellite_tree.h"
#include "ui/base/dish_place.h"

class QFileDialog;
class QMessageBox;
class QPrinter;
class QWidget;

namespace orbilog {

enum class Icon { Information, Warning, Error };
// YesNoDefaultNo is for questions whose Yes loses work: Enter and Escape
// both answer No. SaveDiscardCancel asks what becomes of unsaved changes:
// Enter saves them, Escape cancels.
enum class Buttons { Ok, YesNo, YesNoDefaultNo, OkCancel, SaveDiscardCancel };
enum class Answer { Ok, Yes, No, Cancel, Save, Discard };

// How an update from scan tables goes: which satellites, and what becomes
// of what only one side has.
struct UpdateChoice {
  bool SelectedOnly = true;
  bool KeepMissing = false;
  bool AddNew = false;
};

// What an import found: the satellites one by one as read, and the same
// made one per position and band, each with the import's warnings.
struct ImportFound {
  const SatelliteTree& Separate;
  QString SeparateDetails;
  const SatelliteTree& Merged;
  QString MergedDetails;
};

// Which satellites to import, of the merged ones or of the separate ones.
struct ImportChoice {
  bool Merge = true;
  std::vector<bool> Picks;  // in the order of the tree chosen
};

// Where Import and Update read: the scan tables that come with Orbilog,
// files the user chooses, or today's data downloaded from the user's
// list of addresses.
enum class ScanSource { Shipped, Files, Web };

// Who owns a box: the main window and the application block the window
// while the box is open; a box without an owner leaves the window usable.
enum class Owner { MainWindow, Application, None };

class Prompts {
 public:
  virtual ~Prompts() = default;
  // details, where given, is what the box shows under "Show Details...":
  // where in a file a fixed text's failure stands. informative is shown in
  // the box itself, under its text: the cause behind a fixed text.
  virtual Answer message(const QString& text, const QString& caption, Icon icon, Buttons buttons,
                         Owner owner, const QString& details = {},
                         const QString& informative = {}) = 0;
  // filter is in the form "Description|*.a;*.b"; the dialog starts in
  // folder (where the system likes when empty) under title (the system's
  // when empty); nothing when cancelled.
  virtual std::optional<QString> openFileName(const QString& filter, const QString& folder = {},
                                              const QString& title = {}) = 0;
  // Several files at once, starting in folder; none when cancelled.
  virtual std::vector<QString> openFileNames(const QString& filter, const QString& folder) = 0;
  // Which of the satellites found to import; nothing when cancelled.
  virtual std::optional<ImportChoice> chooseSatellites(const ImportFound& found) = 0;
  // How to update; nothing when cancelled.
  virtual std::optional<UpdateChoice> chooseUpdate(bool hasSelection) = 0;
  // The addresses to download from, edited from text (defaults at hand);
  // nothing when cancelled.
  virtual std::optional<QString> editWebSources(const QString& text, const QString& defaults) = 0;
  // Whether to read the scan tables that come with Orbilog (where
  // shipped), which about describes (their version and folder), to
  // download current data (where web), or to read files; caption is the
  // command's. Nothing when cancelled.
  virtual std::optional<ScanSource> chooseScanSource(const QString& caption, const QString& about,
                                                     bool shipped, bool web) = 0;
  // start is where the dialog begins: a folder and a file name in it.
  virtual std::optional<QString> saveFileName(const QString& filter, const QString& start = {}) = 0;
  // A file to write in another program's format, starting at start; the
  // dialog asks before a file is replaced. Nothing when cancelled.
  virtual std::optional<QString> exportFileName(const QString& filter, const QString& start) = 0;
  // The receiver model of a new list, proposed first; nothing when cancelled.
  virtual std::optional<DeviceModel> chooseModel(DeviceModel proposed) = 0;
  // The options of the installer's sheet, starting from proposed: a place
  // PlaceFromFields takes, a name for it and whether to list transponders.
  // Nothing when cancelled.
  virtual std::optional<DishChoice> chooseSheet(const DishChoice& proposed) = 0;
  // Shows what paint puts on printer and prints it where the user asks,
  // calling paint again for that; whether it was printed. What paint
  // throws comes out of here, the question closed.
  virtual bool print(QPrinter& printer, const std::function<void(QPrinter&)>& paint) = 0;
  // The PDF file to save a sheet to, starting at start (a folder and a file
  // name in it); the dialog asks before a file is replaced. Nothing when
  // cancelled.
  virtual std::optional<QString> sheetFileName(const QString& start) = 0;
};

// "Support File(*.obd;*.obw)|*.obd;*.obw" as Qt's dialogs take it.
QString QtFileFilter(const QString& filter);

// A name typed without an ending takes that of the filter chosen, such as
// "CSV for spreadsheets (*.csv)", whose ending tells the format.
QString WithFilterEnding(const QString& path, const QString& chosenFilter);

// The box that QtPrompts shows, before it is shown.
std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text, const QString& caption, Icon icon,
                                            Buttons buttons, QWidget* parent,
                                            const QString& details = {},
                                            const QString& informative = {});

// A file dialog of QtPrompts, under title (the system's when empty), with
// the filters of filter, starting at start, no larger than its screen.
std::unique_ptr<QFileDialog> MakeFileDialog(const QString& title, const QString& filter,
                                            const QString& start, QWidget* parent);

// The Save dialog that QtPrompts shows: it adds ".obw" to a name without a
// suffix itself, so that its question whether to replace a file asks of
// the file that is then written.
std::unique_ptr<QFileDialog> MakeSaveDialog(const QString& filter, const QString& start,
                                            QWidget* parent);

// The Export dialog: titled Export, it asks before a file is replaced.
std::unique_ptr<QFileDialog> MakeExportDialog(const QString& filter, const QString& start,
                                              QWidget* parent);

// The dialog of Save Sheet as PDF: it adds ".pdf" to a name without a
// suffix itself, so that its question whether to replace a file asks of
// the file that is then written.
std::unique_ptr<QFileDialog> MakeSheetDialog(const QString& start, QWidget* parent);

// The question where to read scan tables: with shipped, whether to read
// the scan tables that come with Orbilog, Read Them (the default, Enter);
// with web, Download Current Data (the default where not shipped); then
// Choose Files... and Cancel (Escape).
std::unique_ptr<QMessageBox> MakeScanSourceBox(const QString& caption, const QString& about,
                                               bool shipped, bool web, QWidget* parent);

// Message boxes and the standard file dialogs of Qt.
class QtPrompts : public Prompts {
 public:
  explicit QtPrompts(QWidget* window) : window_(window) {}
  Answer message(const QString& text, const QString& caption, Icon icon, Buttons buttons,
                 Owner owner, const QString& details = {},
                 const QString& informative = {}) override;
  std::optional<QString> openFileName(const QString& filter, const QString& folder,
                                      const QString& title) override;
  std::optional<QString> saveFileName(const QString& filter, const QString& start) override;
  std::vector<QString> openFileNames(const QString& filter, const QString& folder) override;
  std::optional<UpdateChoice> chooseUpdate(bool hasSelection) override;
  std::optional<QString> editWebSources(const QString& text, const QString& defaults) override;
  std::optional<ScanSource> chooseScanSource(const QString& caption, const QString& about,
                                             bool shipped, bool web) override;
  std::optional<ImportChoice> chooseSatellites(const ImportFound& found) override;
  std::optional<DeviceModel> chooseModel(DeviceModel proposed) override;
  std::optional<QString> exportFileName(const QString& filter, const QString& start) override;
  std::optional<DishChoice> chooseSheet(const DishChoice& proposed) override;
  bool print(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;
  std::optional<QString> sheetFileName(const QString& start) override;

 private:
  QWidget* window_;
};

}  // namespace orbilog
