/*
 * Picks the language and swaps the application's translators to match. LanguageFor turns the
 * stored choice and the system's list into a code from kLanguages, and UseLanguage loads that
 * code's files. The translators in use are kept in one static list, so the next switch can take
 * them out. The application object must exist before UseLanguage runs.
 */
#include "languages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSettings>
#include <QTranslator>
#include <memory>
#include <vector>

namespace orbilog {
namespace {

constexpr const char* kSettingsKey = "language";

constexpr Language kLanguages[] = {
    {"en", "English"},
    {"ar", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629"},
    {"de", "Deutsch"},
    {"es", "Espa\u00f1ol"},
    {"fa", "\u0641\u0627\u0631\u0633\u06cc"},
    {"fr", "Fran\u00e7ais"},
    {"it", "Italiano"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
    {"pt_BR", "Portugu\u00eas (Brasil)"},
    {"ru", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"},
    {"tr", "T\u00fcrk\u00e7e"},
    {"uk", "\u0423\u043a\u0440\u0430\u0457\u043d\u0441\u044c\u043a\u0430"},
};

// Exact match: "pt_BR" is known, "pt-BR" and an empty code are not.
bool Known(const QString& code) {
  for (const Language& language : kLanguages) {
    if (code == language.Code)
      return true;
  }
  return false;
}

// The translators in use, owned by the application.
std::vector<QTranslator*>& Installed() {
  static std::vector<QTranslator*> installed;
  return installed;
}

// A file that does not load is passed over quietly, and its texts stay in English.
void Install(const QString& file) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(file, ":/i18n")) {
    delete translator;
    return;
  }
  QCoreApplication::installTranslator(translator);
  Installed().push_back(translator);
}

bool IsRightToLeft(const QString& code) {
  return code == "ar" || code == "fa";
}

}  // namespace

std::span<const Language> Languages() {
  return kLanguages;
}

QString ChosenLanguage() {
  // A stored code that the table lacks counts as no choice.
  const QString code = QSettings().value(kSettingsKey).toString();
  return Known(code) ? code : QString();
}

void SetChosenLanguage(const QString& code) {
  QSettings settings;
  if (code.isEmpty())
    settings.remove(kSettingsKey);
  else
    settings.setValue(kSettingsKey, code);
}

QString LanguageFor(const QString& chosen, const QStringList& systemLanguages) {
  if (Known(chosen))
    return chosen;
  // With "sv-SE", "de-AT" the first entry fails as sv_SE and as sv; the second fails as de_AT and
  // matches as de.
  for (QString language : systemLanguages) {
    language.replace('-', '_');
    if (Known(language))
      return language;
    const QString alone = language.section('_', 0, 0);
    if (Known(alone))
      return alone;
    // Portuguese has the translation of Brazil's.
    if (alone == "pt")
      return "pt_BR";
  }
  return "en";
}

void UseLanguage(const QString& code) {
  for (QTranslator* translator : Installed()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  Installed().clear();
  const QString spoken = Known(code) ? code : QString("en");
  if (spoken != "en") {
    Install("qtbase_" + spoken);
    // Qt searches the translator installed last first, so the program's own texts come before
    // Qt's.
    Install("orbilog_" + spoken);
  }
  // Set on every switch, so leaving Arabic or Persian turns the layout back.
  QGuiApplication::setLayoutDirection(IsRightToLeft(spoken) ? Qt::RightToLeft : Qt::LeftToRight);
  // Every window speaks the new language once this returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace orbilog
