#include "app/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
QString ProgramTranslation(const QString &language)
{
    return QStringLiteral(":/i18n/reefwick_") + language + QStringLiteral(".qm");
}

void Install(QCoreApplication &application, const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(file, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
} // namespace

QString Translations::chooseLanguage(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        // "C" and "POSIX" ask for no translation at all.
        if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
            break;
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::English)
            break;
        // A name QLocale cannot read comes back as C; it says nothing about
        // the entries after it.
        if (language == QLocale::C || language == QLocale::AnyLanguage)
            continue;
        const QString code = QLocale::languageToCode(language);
        if (QFile::exists(ProgramTranslation(code)))
            return code;
    }
    return QString::fromLatin1(SourceLanguage);
}

QString Translations::install(QCoreApplication &application)
{
    const QString language = chooseLanguage(QLocale::system().uiLanguages());
    // Numbers in the fields and spin boxes are written as the language
    // writes them (FieldReader), not as the desktop's number format says:
    // an English program under a German LC_NUMERIC keeps the point.
    QLocale::setDefault(QLocale(language));
    if (language == QLatin1String(SourceLanguage))
        return language;
    // qtbase_<language>.qm holds the texts of Qt's widgets and dialogs; a
    // system without Qt's translations still gets the program's own.
    Install(application, QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Install(application, ProgramTranslation(language), {});
    return language;
}
