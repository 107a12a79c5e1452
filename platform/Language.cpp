#include "platform/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
QString programTranslation(const QString &language)
{
    return QStringLiteral(":/i18n/reefwick_") + language + QStringLiteral(".qm");
}

void installTranslation(QCoreApplication &application, const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(file, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
} // namespace

QString Language::choose(const QStringList &uiLanguages)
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
        if (QFile::exists(programTranslation(code)))
            return code;
    }
    return QString::fromLatin1(SourceLanguage);
}

void Language::installTranslators(QCoreApplication &application, const QString &language)
{
    if (language == QLatin1String(SourceLanguage))
        return;
    // A system without Qt's translations still gets the program's own.
    installTranslation(application, QStringLiteral("qtbase_") + language,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installTranslation(application, programTranslation(language), {});
}

QString Language::install(QCoreApplication &application)
{
    const QString language = choose(QLocale::system().uiLanguages());
    // Numbers in the fields and spin boxes are written as the language
    // writes them (FieldReader), not as the desktop's number format says:
    // an English program under a German LC_NUMERIC keeps the point.
    QLocale::setDefault(QLocale(language));
    installTranslators(application, language);
    return language;
}
