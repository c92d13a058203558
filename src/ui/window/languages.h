// The languages the window speaks: English, its own, and the translations
// that come compiled into the program with Qt's own texts for each. The
// user's choice is remembered; without one the system's language is used
// where there is a translation of it.
#pragma once

#include <QString>
#include <QStringList>
#include <span>

namespace orbilog {

struct Language {
  const char* Code;  // as the translation files are named: de, pt_BR
  const char* Name;  // in the language itself
};

// English first, then the translations by code.
std::span<const Language> Languages();

// The user's choice: a code, or empty for the system's language.
QString ChosenLanguage();
void SetChosenLanguage(const QString& code);

// The language to speak: the chosen one, else the first of the system's
// languages (as QLocale::uiLanguages() gives them) that there is a
// translation of, language alone when the country's is missing, else "en".
QString LanguageFor(const QString& chosen, const QStringList& systemLanguages);

// Puts the translations of code, ours and Qt's, in place of the earlier
// ones, and lays the windows out in its direction; every widget is then
// told that the language changed.
void UseLanguage(const QString& code);

}  // namespace orbilog
