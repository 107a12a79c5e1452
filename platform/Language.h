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
//
// The desktop program's main() calls install once, before any window is
// made, and hands the language on to whatever picks files by it (the help
// topics, the tips file); a test passes a language of its choice instead.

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

// The desktop program's start: chooses the language of the desktop,
// installs its translators (Qt's own texts in the same language, so that a
// dialog never speaks two) into `application`, and makes the language's
// locale the default one, whose decimal mark the fields use; returns the
// language chosen.
QString install(QCoreApplication &application);
} // namespace Language
