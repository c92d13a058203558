#include "prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <exception>

#include "satellite_chooser.h"
#include "sheet_options.h"
#include "ui/base/tool_window.h"
#include "update_chooser.h"
#include "web_sources_editor.h"

namespace orbilog {
namespace {

QMessageBox::Icon BoxIcon(Icon icon) {
  switch (icon) {
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Warning:
      return QMessageBox::Warning;
    case Icon::Error:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

// Qt's dialogs answer with '/' on every system; a path the window shows or
// keeps is spelt as the system spells it ('\\' on Windows).
QString Native(const QString& path) {
  return QDir::toNativeSeparators(path);
}

QMessageBox::StandardButtons StandardButtons(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return QMessageBox::Ok;
    case Buttons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::SaveDiscardCancel:
      return QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    case Buttons::YesNo:
    case Buttons::YesNoDefaultNo:
      break;
  }
  return QMessageBox::Yes | QMessageBox::No;
}

}  // namespace

QString QtFileFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    filters << parts[i] + " (" + patterns + ")";
  }
  return filters.join(";;");
}

// The captions of the original program's boxes, translated where they are
// shown: the window asks with them as they are.
[[maybe_unused]] constexpr const char* kCaptions[] = {
    //: The caption of a box of the original program
    QT_TRANSLATE_NOOP("Caption", "WARNING"),
    //: The caption of a box of the original program
    QT_TRANSLATE_NOOP("Caption", "ERROR"),
    //: The caption of a box of the original program
    QT_TRANSLATE_NOOP("Caption", "INFO"),
    //: The caption of a box of the original program
    QT_TRANSLATE_NOOP("Caption", "PROMPT"),
    //: The caption of a box of the original program, misspelt there for WARNING
    QT_TRANSLATE_NOOP("Caption", "WARRING"),
};

QString WithFilterEnding(const QString& path, const QString& chosenFilter) {
  const qsizetype star = chosenFilter.indexOf("*.");
  if (!QFileInfo(path).suffix().isEmpty() || star < 0)
    return path;
  return path + chosenFilter.mid(star + 1).section(QRegularExpression("[ ;)]"), 0, 0);
}

std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text, const QString& caption, Icon icon,
                                            Buttons buttons, QWidget* parent,
                                            const QString& details, const QString& informative) {
  const QString shown = QCoreApplication::translate("Caption", caption.toUtf8().constData());
  auto box =
      std::make_unique<QMessageBox>(BoxIcon(icon), shown, text, StandardButtons(buttons), parent);
  if (buttons == Buttons::YesNoDefaultNo) {
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
  }
  if (buttons == Buttons::SaveDiscardCancel) {
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Cancel);
    // With keys of their own: Alt+D discards without reaching for the mouse.
    //: The buttons of the question about unsaved changes: & marks each one's key
    box->button(QMessageBox::Save)->setText(QCoreApplication::translate("Prompts", "&Save"));
    box->button(QMessageBox::Discard)->setText(QCoreApplication::translate("Prompts", "&Discard"));
    box->button(QMessageBox::Cancel)->setText(QCoreApplication::translate("Prompts", "&Cancel"));
  }
  if (!details.isEmpty())
    box->setDetailedText(details);
  box->setInformativeText(informative);
  return box;
}

std::unique_ptr<QFileDialog> MakeFileDialog(const QString& title, const QString& filter,
                                            const QString& start, QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent, title, start, QtFileFilter(filter));
  // At a large scale its own size may reach beyond the screen, its buttons
  // with it.
  if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
    dialog->resize(dialog->sizeHint().boundedTo(RoomOnScreen(*screen)));
  return dialog;
}

std::unique_ptr<QFileDialog> MakeSaveDialog(const QString& filter, const QString& start,
                                            QWidget* parent) {
  auto dialog = MakeFileDialog({}, filter, start, parent);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setDefaultSuffix("obw");
  return dialog;
}

std::unique_ptr<QFileDialog> MakeExportDialog(const QString& filter, const QString& start,
                                              QWidget* parent) {
  //: The title of Export's file dialog
  auto dialog =
      MakeFileDialog(QCoreApplication::translate("Prompts", "Export"), filter, start, parent);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  return dialog;
}

std::unique_ptr<QFileDialog> MakeSheetDialog(const QString& start, QWidget* parent) {
  //: The title of the file dialog of Save Sheet as PDF
  auto dialog =
      MakeFileDialog(QCoreApplication::translate("Prompts", "Save Sheet as PDF"),
                     //: The file dialog's filter: keep the "|" and the pattern
                     QCoreApplication::translate("Prompts", "PDF documents|*.pdf"), start, parent);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setDefaultSuffix("pdf");
  return dialog;
}

Answer QtPrompts::message(const QString& text, const QString& caption, Icon icon, Buttons buttons,
                          Owner owner, const QString& details, const QString& informative) {
  QWidget* parent = owner == Owner::MainWindow ? window_ : nullptr;
  std::unique_ptr<QMessageBox> box =
      MakeMessageBox(text, caption, icon, buttons, parent, details, informative);
  if (owner == Owner::None) {
    // Shown and left open: the window goes on working meanwhile.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box.release()->show();
    return Answer::Ok;
  }
  if (owner == Owner::Application)
    box->setWindowModality(Qt::ApplicationModal);
  switch (box->exec()) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Cancel:
      return Answer::Cancel;
    case QMessageBox::Save:
      return Answer::Save;
    case QMessageBox::Discard:
      return Answer::Discard;
    default:
      if (buttons == Buttons::OkCancel)
        return Answer::Ok;
      return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
  }
}

std::optional<QString> QtPrompts::openFileName(const QString& filter, const QString& folder,
                                               const QString& title) {
  std::unique_ptr<QFileDialog> dialog = MakeFileDialog(title, filter, folder, window_);
  dialog->setFileMode(QFileDialog::ExistingFile);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
    return std::nullopt;
  return Native(dialog->selectedFiles().front());
}

std::vector<QString> QtPrompts::openFileNames(const QString& filter, const QString& folder) {
  std::unique_ptr<QFileDialog> dialog = MakeFileDialog({}, filter, folder, window_);
  dialog->setFileMode(QFileDialog::ExistingFiles);
  std::vector<QString> native;
  if (dialog->exec() != QDialog::Accepted)
    return native;
  for (const QString& path : dialog->selectedFiles())
    native.push_back(Native(path));
  return native;
}

std::optional<ImportChoice> QtPrompts::chooseSatellites(const ImportFound& found) {
  SatelliteChooser chooser(found, window_);
  if (chooser.exec() != QDialog::Accepted)
    return std::nullopt;
  return ImportChoice{chooser.merged(), chooser.checked()};
}

std::optional<UpdateChoice> QtPrompts::chooseUpdate(bool hasSelection) {
  UpdateChooser chooser(hasSelection, window_);
  if (chooser.exec() != QDialog::Accepted)
    return std::nullopt;
  return chooser.choice();
}

std::optional<QString> QtPrompts::editWebSources(const QString& text, const QString& defaults) {
  WebSourcesEditor editor(text, defaults, window_);
  if (editor.exec() != QDialog::Accepted)
    return std::nullopt;
  return editor.text();
}

std::unique_ptr<QMessageBox> MakeScanSourceBox(const QString& caption, const QString& about,
                                               bool shipped, bool web, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(
      QMessageBox::Question, caption,
      shipped
          ? QCoreApplication::translate("Prompts", "Read the scan tables that come with Orbilog?")
          : QCoreApplication::translate(
                "Prompts", "Download current data from the list of addresses, or choose files?"),
      QMessageBox::Cancel, parent);
  box->setInformativeText(about);
  QPushButton* first = nullptr;
  if (shipped)
    //: A button of the question whether to read the scan tables that come with Orbilog
    first =
        box->addButton(QCoreApplication::translate("Prompts", "&Read Them"), QMessageBox::YesRole);
  if (web) {
    //: A button of the question where to read scan tables: download today's satellites.xml
    QPushButton* download = box->addButton(
        QCoreApplication::translate("Prompts", "Download Current Data"), QMessageBox::ActionRole);
    if (!first)
      first = download;
  }
  //: A button of the question whether to read the scan tables that come with Orbilog
  box->addButton(QCoreApplication::translate("Prompts", "Choose &Files..."), QMessageBox::NoRole);
  box->setDefaultButton(first);
  box->setEscapeButton(QMessageBox::Cancel);
  return box;
}

std::optional<ScanSource> QtPrompts::chooseScanSource(const QString& caption, const QString& about,
                                                      bool shipped, bool web) {
  std::unique_ptr<QMessageBox> box = MakeScanSourceBox(caption, about, shipped, web, window_);
  box->exec();
  switch (box->buttonRole(box->clickedButton())) {
    case QMessageBox::YesRole:
      return ScanSource::Shipped;
    case QMessageBox::ActionRole:
      return ScanSource::Web;
    case QMessageBox::NoRole:
      return ScanSource::Files;
    default:
      return std::nullopt;
  }
}

std::optional<QString> QtPrompts::saveFileName(const QString& filter, const QString& start) {
  std::unique_ptr<QFileDialog> dialog = MakeSaveDialog(filter, start, window_);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
    return std::nullopt;
  return Native(dialog->selectedFiles().front());
}

std::optional<QString> QtPrompts::exportFileName(const QString& filter, const QString& start) {
  std::unique_ptr<QFileDialog> dialog = MakeExportDialog(filter, start, window_);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
    return std::nullopt;
  return Native(WithFilterEnding(dialog->selectedFiles().front(), dialog->selectedNameFilter()));
}

std::optional<DeviceModel> QtPrompts::chooseModel(DeviceModel proposed) {
  constexpr DeviceModel kModels[] = {DeviceModel::RX2135S, DeviceModel::RX4357S,
                                     DeviceModel::RX5173K};
  QStringList ids;
  for (DeviceModel model : kModels)
    ids << ModelId(model);
  bool chosen = false;
  const QString id =
      QInputDialog::getItem(window_, QCoreApplication::translate("Prompts", "New List"),
                            QCoreApplication::translate("Prompts", "Receiver model:"), ids,
                            static_cast<int>(proposed), false, &chosen);
  if (!chosen)
    return std::nullopt;
  return kModels[ids.indexOf(id)];
}

std::optional<DishChoice> QtPrompts::chooseSheet(const DishChoice& proposed) {
  SheetOptions options(proposed, window_);
  if (options.exec() != QDialog::Accepted)
    return std::nullopt;
  return options.choice();
}

bool QtPrompts::print(QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
  QPrintPreviewDialog preview(&printer, window_);
  // Its own size shows a page as a stamp: a page of text wants room.
  preview.resize(QSize(1100, 800).boundedTo(RoomOnScreen(*preview.screen())));
  // An exception may not pass through Qt's event loop: it is kept, the
  // preview closed once the loop runs, and thrown from here.
  std::exception_ptr failure;
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* device) {
    if (failure)
      return;
    try {
      paint(*device);
    } catch (...) {
      failure = std::current_exception();
      QMetaObject::invokeMethod(&preview, &QDialog::reject, Qt::QueuedConnection);
    }
  });
  const bool printed = preview.exec() == QDialog::Accepted;
  if (failure)
    std::rethrow_exception(failure);
  return printed;
}

std::optional<QString> QtPrompts::sheetFileName(const QString& start) {
  std::unique_ptr<QFileDialog> dialog = MakeSheetDialog(start, window_);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
    return std::nullopt;
  return Native(dialog->selectedFiles().front());
}

}  // namespace orbilog
