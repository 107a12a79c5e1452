#pragma once
// The language the program speaks, and the translations that make it speak
// it: the language of the desktop (platform/Language.h), with Qt's own texts
// (standard buttons, the file, font and print dialogs) loaded in the same
// language, so that a dialog never speaks two languages.
//
// main() installs the translations once, before any window is made, and
// hands the language on to whatever picks files by it (the help topics, the
// tips file); a test passes a language of its choice instead.

#include <QString>

#include "platform/Language.h"

class QCoreApplication;

namespace Translations {
// The language of the texts in the sources.
using Language::SourceLanguage;

// Installs the program's and Qt's translators for the desktop's language
// into `application`, which owns them, and makes the language's locale the
// default one, whose decimal mark the fields use; returns the language
// chosen.
QString install(QCoreApplication &application);
} // namespace Translations
