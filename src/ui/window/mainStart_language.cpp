// The window in the language the user chooses: its texts taken again when
// the language changes, and its fixed form mirrored for a language written
// right to left.
#include <QActionGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLocale>
#include <QMenu>

#include "form_accessibility.h"
#include "languages.h"
#include "mainStart.h"

#include "ui/commands/list_tools.h"
#include "ui_mainStart.h"

namespace orbilog {
namespace {

// Mirrors the places of parent's children, which the form fixes by their
// left edges: a child's right edge goes where its left edge was.
void MirrorChildren(QWidget* parent) {
  for (QObject* object : parent->children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (child == nullptr || child->isWindow())
      continue;
    QRect place = child->geometry();
    place.moveLeft(parent->width() - place.left() - place.width());
    child->setGeometry(place);
  }
}

}  // namespace

void TForm1::addLanguageMenu(QMenu& menu) {
  QMenu* languages = menu.addMenu(tr("Language"));
  auto* one = new QActionGroup(languages);  // one is chosen
  const QString chosen = ChosenLanguage();
  //: The entry that follows the system's language
  QAction* system = languages->addAction(tr("System"));
  system->setCheckable(true);
  system->setChecked(chosen.isEmpty());
  system->setData(QByteArray());
  system->setActionGroup(one);
  languages->addSeparator();
  for (const Language& language : Languages()) {
    QAction* entry = languages->addAction(QString::fromUtf8(language.Name));
    entry->setCheckable(true);
    entry->setChecked(chosen == language.Code);
    entry->setData(QByteArray(language.Code));
    entry->setActionGroup(one);
  }
}

void TForm1::chooseLanguage(const QString& code) {
  SetChosenLanguage(code);
  UseLanguage(LanguageFor(code, QLocale::system().uiLanguages()));
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange)
    retranslate();
  if (event->type() == QEvent::LayoutDirectionChange)
    followLayoutDirection();
  QWidget::changeEvent(event);
}

// The form's own texts come back in the new language; what the window put
// into it since (the paths, the caption) stays.
void TForm1::retranslate() {
  const QString list = ui_->Label1->text();
  const QString image = ui_->Label2->text();
  const QString caption = windowTitle();
  ui_->retranslateUi(this);
  NameFormControls(*ui_);
  ui_->Label1->setText(list);
  ui_->Label2->setText(image);
  setWindowTitle(caption);
  ui_->Edit1->setRefusalText(tr("%1 cannot be written in a list name"));
  retranslateCommands();
  tools_->renew();
}

void TForm1::followLayoutDirection() {
  const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
  if (rightToLeft == mirrored_)
    return;
  for (QWidget* parent : std::initializer_list<QWidget*>{form_, ui_->GroupBox1, ui_->GroupBox2})
    MirrorChildren(parent);
  mirrored_ = rightToLeft;
}

}  // namespace orbilog
