// A struct alone: TForm1::host() in mainStart_host.cpp fills it.
//
// What the main window's collaborators take from it: the window their boxes
// belong to, its questions and error guard, the list with its model, view
// and marks, the selection and the undo stack. Import and update, find, the
// check list and the picture windows each take one, so that a feature is a
// file of its own and not more members of TForm1.
#pragma once

#include <QRect>
#include <QString>
#include <functional>
#include <optional>

#include "data/satellite_tree.h"
#include "import/download_cache.h"
#include "import/shipped_tables.h"
#include "ui/editing/edit_steps.h"
#include "ui/editing/step_names.h"
#include "ui/model/list_marks.h"
#include "ui/model/satellite_model.h"
#include "ui/picture_windows/picture_host.h"
#include "ui/prompts/prompts.h"

class QTreeView;
class QUndoCommand;
class QWidget;

namespace orbilog {

// How the window downloads current data: Get empty where it does not.
struct WebDownloads {
  Fetch Get;
  std::string Folder;       // where downloads are kept
  std::string SourcesFile;  // the user's list of addresses, which may not exist
};

struct ListHost {
  QWidget* Window = nullptr;
  Prompts* Ask = nullptr;
  // Runs work, showing what it throws in the application-wide error box.
  std::function<void(const std::function<void()>&)> Guard;
  SatelliteTree* Tree = nullptr;
  SatelliteModel* Model = nullptr;
  QTreeView* View = nullptr;
  ListMarks* Marks = nullptr;
  std::function<DeviceModel()> Device;  // the model the list is for
  // The file the list was opened from or last saved to; empty for a new
  // list that was never saved.
  std::function<QString()> ListPath;
  std::function<NodeRef()> Selected;
  // Selects the node in the tree, opening its satellite.
  std::function<void(NodeRef)> Select;
  // Does the step, as one that undo can take back, under its name.
  std::function<void(QUndoCommand*, const StepName&)> Push;
  std::function<StepView()> Steps;
  // The scan tables that come with Orbilog, looked for where the window
  // was told to look; none when there are none.
  std::function<std::optional<ShippedTables>()> Shipped;
  WebDownloads Downloads;
  // Where the window's panels are, in global coordinates.
  std::function<QRect()> Panels;

  // A message box over the main window.
  Answer tell(const QString& text, const QString& caption, Icon icon,
              Buttons buttons = Buttons::Ok) const {
    return Ask->message(text, caption, icon, buttons, Owner::MainWindow, {});
  }
  PictureHost pictures() const { return PictureHost{Ask, Guard, Select}; }
};

}  // namespace orbilog
