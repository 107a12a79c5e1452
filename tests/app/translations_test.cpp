// The language the program speaks follows the desktop's, Qt's own texts
// come in the same language as the program's, and so does the decimal mark
// of the fields.

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include "CaseTable.h"
#include "platform/Language.h"

namespace {

using CaseTable::PrintTo;

struct LanguageListCase {
    const char *name;
    QStringList wanted;
    const char *chosen;
};

class LanguageListTest : public ::testing::TestWithParam<LanguageListCase> {};

TEST_P(LanguageListTest, FirstLanguageWithTextsOrEnglish)
{
    EXPECT_EQ(Language::choose(GetParam().wanted).toStdString(), GetParam().chosen);
}

const LanguageListCase LanguageListCases[] = {
    {"GermanOfGermany", {"de-DE", "de-Latn-DE", "de"}, "de"},
    {"GermanOfAustria", {"de-AT", "de-Latn-AT", "de"}, "de"},
    {"LanguageWithoutTextsGivesWayToTheNext", {"fr", "fr-Latn-FR", "de", "de-DE"}, "de"},
    {"EnglishBeforeGermanWins", {"en-GB", "de-DE"}, "en"},
    {"CLocaleAsksForNoTranslation", {"C", "de"}, "en"},
    {"UnreadableNameIsPassedOver", {"xx-!!", "de"}, "de"},
    {"NoLanguageWithTextsGivesEnglish", {"fr-FR", "nl"}, "en"},
    {"EmptyListGivesEnglish", {}, "en"},
};
INSTANTIATE_TEST_SUITE_P(Cases, LanguageListTest, ::testing::ValuesIn(LanguageListCases), CaseTable::Name());

// What the program installs is seen in a process started under each
// environment, as the desktop starts it: the locale variables are read
// once, when Qt first asks for the system's locale.
struct EnvironmentCase {
    const char *name;
    std::vector<std::pair<const char *, const char *>> variables;
    const char *language;
    const char *cancel;
    const char *aboutTitle;
    const char *quarter; // 0.25 in a field
};

class EnvironmentTest : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(EnvironmentTest, ProgramAndQtSpeakTheLanguageChosen)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const auto &[name, value] : GetParam().variables)
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(REEFWICK_TRANSLATION_PROBE), {});
    ASSERT_TRUE(probe.waitForFinished(30000)) << probe.errorString().toStdString();
    ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines[0].toStdString(), GetParam().language);
    EXPECT_EQ(lines[1].toStdString(), GetParam().cancel);
    EXPECT_EQ(lines[2].toStdString(), GetParam().aboutTitle);
    EXPECT_EQ(lines[3].toStdString(), GetParam().quarter);
}

const EnvironmentCase EnvironmentCases[] = {
    {"GermanDesktop", {{"LANG", "de_DE.UTF-8"}}, "de", "Abbrechen", "Über Reefwick", "0,25"},
    {"CLocaleStaysEnglish", {{"LANG", "C"}}, "en", "Cancel", "About Reefwick", "0.25"},
    {"NoLocaleAtAllStaysEnglish", {}, "en", "Cancel", "About Reefwick", "0.25"},
    {"EnglishDesktop", {{"LANG", "en_GB.UTF-8"}}, "en", "Cancel", "About Reefwick", "0.25"},
    {"MessagesInGermanOnly",
     {{"LANG", "C.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}},
     "de",
     "Abbrechen",
     "Über Reefwick",
     "0,25"},
    {"LcAllOverLang",
     {{"LANG", "C.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}},
     "de",
     "Abbrechen",
     "Über Reefwick",
     "0,25"},
    // English texts under a German number format keep the point.
    {"LanguageListOverTheLocale",
     {{"LC_ALL", "de_DE.UTF-8"}, {"LANGUAGE", "en"}},
     "en",
     "Cancel",
     "About Reefwick",
     "0.25"},
    {"EnglishTextsGermanNumbers",
     {{"LANG", "en_GB.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}},
     "en",
     "Cancel",
     "About Reefwick",
     "0.25"},
    // Qt has French texts but the program has none: both speak German.
    {"FrenchThenGerman",
     {{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr:de"}},
     "de",
     "Abbrechen",
     "Über Reefwick",
     "0,25"},
};
INSTANTIATE_TEST_SUITE_P(Cases, EnvironmentTest, ::testing::ValuesIn(EnvironmentCases), CaseTable::Name());

} // namespace
