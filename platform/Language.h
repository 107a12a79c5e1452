#pragma once
// The language the user reads, for the desktop program and the command-line
// tool alike, and the translators that make either speak it. The desktop
// names the languages its user reads, most wanted first (LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG, as QLocale::system() reads them); the first
// of them that the program has texts in is taken. English is the language
// the texts are written in, so it needs no translation and an English entry
// ends the search.
//
// Qt Core only, so that the tool, which runs without a display, can use it.

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace Language {
// The language of the texts in the sources.
inline constexpr char SourceLanguage[] = "en";

// The language for the desktop's list of languages: a code such as "de",
// or SourceLanguage. Only a language whose translation is built into the
// running program counts.
QString choose(const QStringList &uiLanguages);

// Installs Qt's translation (qtbase_<language>.qm, for the texts of Qt's
// own classes) and the program's for `language` into `application`, which
// owns them. Nothing for SourceLanguage.
void installTranslators(QCoreApplication &application, const QString &language);
} // namespace Language
