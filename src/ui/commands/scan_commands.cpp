#include "scan_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QProgressDialog>
#include <QUndoCommand>
#include <memory>

#include "import/scan_import.h"
#include "pictures/byte_text.h"
#include "scan_downloads.h"
#include "ui/base/tool_window.h"
#include "ui/dialogs/update_review_window.h"
#include "update/transponder_update.h"

namespace orbilog {
namespace {

//: The file dialog's filter: keep "satellites.xml", "|" and the pattern
constexpr const char* kScanFilter =
    QT_TRANSLATE_NOOP("ScanCommands", "Scan tables and satellites.xml(*)|*");

// The list as the update would leave it; the plan's transponders and new
// satellites go into it.
SatelliteTree UpdatedCopy(const SatelliteTree& tree, UpdatePlan& plan) {
  SatelliteTree after;
  for (std::size_t row = 0; row < tree.satelliteCount(); ++row)
    after.insertSatellite(row, std::make_unique<SatNode>(tree.satellite(row)));
  for (SatelliteUpdate& update : plan.Updates)
    ApplyUpdate(after, update);
  for (NewSatellite& sat : plan.NewSatellites)
    after.insertSatellite(after.satelliteCount(), std::move(sat.Node));
  return after;
}

// With the selected satellite only, the plan keeps just its row.
void KeepOnly(UpdatePlan& plan, std::size_t row) {
  std::erase_if(plan.Updates, [row](const SatelliteUpdate& u) { return u.Row != row; });
  std::erase_if(plan.WithoutSource, [row](std::size_t r) { return r != row; });
  plan.NewSatellites.clear();
}

// A version or date kept whole from left to right within a sentence of a
// language written from right to left, where "0+git2024" would otherwise
// come apart at its "+".
QString LeftToRight(const std::string& text) {
  return QChar(0x2066) + SystemText(text) + QChar(0x2069);
}

// What the question says of the scan tables that come with Orbilog: their
// version, or their date where none is known, and on a line of its own,
// where they are.
QString ShippedAbout(const ShippedTables& tables) {
  const QString folder = QDir::toNativeSeparators(SystemText(tables.Folder));
  if (tables.Version.empty())
    //: %1 is the date (2024-03-01) of the newest scan table that comes with Orbilog
    return QCoreApplication::translate("ScanCommands", "Dated %1").arg(LeftToRight(tables.Date)) +
           '\n' + folder;
  //: %1 is the version of the scan tables that come with Orbilog
  return QCoreApplication::translate("ScanCommands", "Version %1")
             .arg(LeftToRight(tables.Version)) +
         '\n' + folder;
}

// What Import and Update read: the scan tables that come with Orbilog
// or the files chosen, or today's data from the web.
struct ScanChoice {
  std::vector<QString> Files;
  bool Web = false;
  bool chosen() const { return Web || !Files.empty(); }
};

// The source to read, asked where there is more than files to offer: the
// scan tables that come with Orbilog where there are some, current data
// where the user's list holds addresses; else the files chosen in the
// file dialog, which starts in the tables' folder. Nothing when cancelled.
ScanChoice AskScanSource(const ListHost& host, const char* caption) {
  const std::optional<ShippedTables> shipped = host.Shipped ? host.Shipped() : std::nullopt;
  const bool web = OffersDownloads(host);
  if (shipped || web) {
    const std::optional<ScanSource> source = host.Ask->chooseScanSource(
        QCoreApplication::translate("ScanCommands", caption),
        shipped ? ShippedAbout(*shipped) : QString(), bool(shipped), web);
    if (!source)
      return {};
    if (*source == ScanSource::Web)
      return {{}, true};
    if (*source == ScanSource::Shipped) {
      ScanChoice choice;
      for (const std::string& file : ListScanFiles({shipped->Folder}))
        choice.Files.push_back(SystemText(file));
      return choice;
    }
  }
  return {host.Ask->openFileNames(QCoreApplication::translate("ScanCommands", kScanFilter),
                                  shipped ? SystemText(shipped->Folder) : QString())};
}

// Reads the files one by one so that the user can stop a long read; a
// cancel gives nothing, and nothing changes.
std::optional<std::vector<ScanSatellite>> ReadScanFiles(const ListHost& host,
                                                        const std::vector<QString>& files,
                                                        ImportWarnings& warnings) {
  std::vector<std::string> paths;
  for (const QString& file : files)
    paths.push_back(SystemBytes(file));
  QProgressDialog progress(QCoreApplication::translate("ScanCommands", "Reading scan tables..."),
                           QCoreApplication::translate("ScanCommands", "Cancel"), 0,
                           static_cast<int>(paths.size()), host.Window);
  progress.setWindowModality(Qt::WindowModal);
  std::vector<ScanSatellite> read;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    progress.setValue(static_cast<int>(i));
    if (progress.wasCanceled())
      return std::nullopt;
    for (ScanSatellite& sat : ReadScanPaths({paths[i]}, warnings))
      read.push_back(std::move(sat));
  }
  progress.setValue(static_cast<int>(paths.size()));
  return read;
}

// The satellites of what was chosen; nothing when cancelled.
std::optional<std::vector<ScanSatellite>> ReadScans(const ListHost& host, const ScanChoice& choice,
                                                    ImportWarnings& warnings) {
  return choice.Web ? DownloadScans(host, warnings) : ReadScanFiles(host, choice.Files, warnings);
}

}  // namespace

void ImportSatellites(const ListHost& host) {
  const ScanChoice source =
      AskScanSource(host, QT_TRANSLATE_NOOP("ScanCommands", "Import Satellites"));
  if (!source.chosen())
    return;
  ImportWarnings warnings;
  std::optional<std::vector<ScanSatellite>> read = ReadScans(host, source, warnings);
  if (!read)
    return;
  // Both ways at once, so that the dialog's box switches between them.
  SatelliteTree separate;
  ImportWarnings separateWarnings = warnings;
  AddToTree(*read, separate, separateWarnings, host.Device());
  if (separate.empty()) {
    host.tell(QCoreApplication::translate("ScanCommands",
                                          "The files hold no satellite with DVB-S transponders."),
              "INFO", Icon::Information);
    return;
  }
  std::vector<std::string> notes;
  SatelliteTree merged;
  ImportWarnings mergedWarnings = warnings;
  AddToTree(MergeByPlace(std::move(*read), notes), merged, mergedWarnings, host.Device());
  QStringList mergeLines;
  for (const std::string& note : notes)
    mergeLines << BytesToText(note);
  QString mergedDetails = mergeLines.join('\n');
  if (!mergedWarnings.empty())
    mergedDetails += (mergedDetails.isEmpty() ? "" : "\n") + WarningsText(mergedWarnings);
  std::optional<ImportChoice> choice =
      host.Ask->chooseSatellites({separate, WarningsText(separateWarnings), merged, mergedDetails});
  if (!choice)
    return;
  SatelliteTree& found = choice->Merge ? merged : separate;
  const std::vector<bool>* picks = &choice->Picks;
  NodeRef node = host.Selected();
  int row =
      node ? static_cast<int>(node.Sat->row()) + 1 : static_cast<int>(host.Tree->satelliteCount());
  auto step = std::make_unique<QUndoCommand>();
  std::size_t taken = 0;
  for (std::size_t i = 0; i < picks->size() && i < found.satelliteCount() + taken; ++i) {
    if (!(*picks)[i])
      continue;
    new SatelliteStep(host.Steps(), row++, found.takeSatellite(i - taken), "", step.get());
    ++taken;
  }
  if (taken > 0)
    host.Push(step.release(),
              {"ScanCommands", QT_TRANSLATE_NOOP("ScanCommands", "Import Satellites")});
}

void UpdateTransponders(const ListHost& host) {
  const ScanChoice source =
      AskScanSource(host, QT_TRANSLATE_NOOP("ScanCommands", "Update Transponders"));
  if (!source.chosen())
    return;
  NodeRef node = host.Selected();
  std::optional<UpdateChoice> choice = host.Ask->chooseUpdate(bool(node));
  if (!choice)
    return;
  if (choice->SelectedOnly && !node) {
    host.tell(QCoreApplication::translate("orbilog::TForm1", "No select any Sat!"), "ERROR",
              Icon::Error);
    return;
  }
  ImportWarnings warnings;
  std::optional<std::vector<ScanSatellite>> sources = ReadScans(host, source, warnings);
  if (!sources)
    return;
  UpdateOptions options;
  options.KeepMissing = choice->KeepMissing;
  options.AddNew = choice->AddNew;
  UpdatePlan plan = PlanUpdate(*host.Tree, host.Device(), *sources, options);
  if (choice->SelectedOnly)
    KeepOnly(plan, node.Sat->row());
  const UpdateReport report = ReportPlan(*host.Tree, plan, options.KeepMissing);
  auto* review = new UpdateReviewWindow(host, UpdatedCopy(*host.Tree, plan),
                                        BytesToText(TotalsLine(report)), plan.WithoutSource);
  review->setObjectName("updateReviewWindow");
  OpenBeside(review, host.Window);
  review->open();
}

}  // namespace orbilog
