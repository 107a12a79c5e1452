#include "app/Translations.h"

#include <QLocale>

QString Translations::install(QCoreApplication &application)
{
    const QString language = Language::choose(QLocale::system().uiLanguages());
    // Numbers in the fields and spin boxes are written as the language
    // writes them (FieldReader), not as the desktop's number format says:
    // an English program under a German LC_NUMERIC keeps the point.
    QLocale::setDefault(QLocale(language));
    Language::installTranslators(application, language);
    return language;
}
