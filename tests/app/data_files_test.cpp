// Where "quickpick.csv" and "tips.txt" are taken from, what the program
// does with a tips file that is no file or holds no tip for megabytes, and
// the text of both as it was written on another system.

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "CaseTable.h"
#include "DialogWatch.h"
#include "ScopedAlarm.h"
#include "ScopedEnv.h"
#include "ShellFixture.h"
#include "app/TipDialog.h"

using namespace SettingsKey;

namespace {

using CaseTable::PrintTo;

// Checks which copy of a data file the program picks and what it makes of that file's contents.
// The shared fixture gives each test a temporary root; tests place files in its folders, then
// either ask ReefwickApp::dataFilePath for the path or open a TipDialog or the main form and read
// the text shown. Successive tip dialogs share one settings profile, so a position saved by one
// decides where the next starts. Files have to be in place before the dialog opens or Start()
// runs.
const QByteArray FiveLines = ";comment\n\n indented\nA tip\nB tip\n";

// The order here is not the lookup order: that is UsersData, SystemData, BesideProgram, and
// WorkingDir is never taken.
enum class Where { WorkingDir, UsersData, SystemData, BesideProgram };

class DataFilesTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        ASSERT_TRUE(m_root.isValid());
        // A system data folder of this test alone, beside the user's that
        // the fixture gives every test.
        m_dataDirs.emplace("XDG_DATA_DIRS", QFile::encodeName(m_root.filePath(QStringLiteral("system"))));
    }

    // A path only, never created here. FolderOf(BesideProgram) is its sibling build/data, and
    // since paths are compared as text, the lookup has to return exactly that form.
    QString ProgramDir() const { return m_root.filePath(QStringLiteral("build/app")); }
    QString Root(const QString &name) const { return m_root.filePath(name); }

    QString FolderOf(Where where) const
    {
        switch (where) {
        case Where::WorkingDir:
            return QDir::currentPath();
        case Where::UsersData:
            return QFileInfo(DataPathOf(QStringLiteral("tips.txt"))).absolutePath();
        case Where::SystemData:
            return m_root.filePath(QStringLiteral("system/reefwick"));
        case Where::BesideProgram:
            return m_root.filePath(QStringLiteral("build/data"));
        }
        // Reached only by a value outside the enumerators.
        return {};
    }

    // Writes one copy and returns its full path. The checks are EXPECT_ because ASSERT_ cannot be
    // used in a function that returns a value. The file is closed, and so flushed, when it goes
    // out of scope, so the contents are on disk once the caller goes on.
    QString Place(Where where, const QString &name, const QByteArray &contents) const
    {
        const QString folder = FolderOf(where);
        EXPECT_TRUE(QDir().mkpath(folder));
        QFile file(folder + QLatin1Char('/') + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return file.fileName();
    }

    std::unique_ptr<TipDialog> OpenTips()
    {
        return std::make_unique<TipDialog>(app->preferences(), desktop, nullptr);
    }
    static QString Shown(const TipDialog &dialog) { return dialog.findChild<QLabel *>("tipText")->text(); }
    static bool NextEnabled(const TipDialog &dialog)
    {
        return dialog.findChild<QPushButton *>("btnNextTip")->isEnabled();
    }

private:
    QTemporaryDir m_root;
    // Optional so that SetUp can set the variable after checking the root. Declared after m_root,
    // it is destroyed before the folder it points into.
    std::optional<ScopedEnv> m_dataDirs;
    // A read that waits on a pipe would hang the suite; this ends it.
    const ScopedAlarm m_limit{60};
};

struct LookupCase {
    const char *name;
    std::vector<Where> copies;
    std::optional<Where> taken; // none: found nowhere, the user's own path
};

class DataFileLookupTest : public DataFilesTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(DataFileLookupTest, TakesTheFirstCopyInTheOrderOfTheFolders)
{
    const QString name = QStringLiteral("tips.txt");
    // All copies have the same contents; only the returned path tells which one was taken.
    for (Where where : GetParam().copies)
        Place(where, name, "A tip\n");
    // With nothing found the user's own path is still expected, though no file is there.
    const QString expected = FolderOf(GetParam().taken.value_or(Where::UsersData)) + QLatin1Char('/') + name;
    EXPECT_EQ(ReefwickApp::dataFilePath(name, ProgramDir()), expected);
}

// The working directory is the home folder when the program is started
// from the desktop's menu: a stray file there is never taken.
const LookupCase LookupCases[] = {
    {"UsersOwnCopyWins",
     {Where::WorkingDir, Where::UsersData, Where::SystemData, Where::BesideProgram},
     Where::UsersData},
    {"WorkingDirectoryCopyGivesWayToTheInstalledOne",
     {Where::WorkingDir, Where::SystemData, Where::BesideProgram},
     Where::SystemData},
    {"SystemInstalledCopyBeforeTheBuilds", {Where::SystemData, Where::BesideProgram}, Where::SystemData},
    {"WorkingDirectoryCopyGivesWayToTheBuilds",
     {Where::WorkingDir, Where::BesideProgram},
     Where::BesideProgram},
    {"BesideTheBuiltProgram", {Where::BesideProgram}, Where::BesideProgram},
    {"WorkingDirectoryAloneIsNowhere", {Where::WorkingDir}, std::nullopt},
    {"NowhereGivesTheUsersOwnPath", {}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, DataFileLookupTest, ::testing::ValuesIn(LookupCases), CaseTable::Name());

struct TipsLanguageCase {
    const char *name;
    const char *language;
    std::vector<std::pair<Where, const char *>> copies;
    Where takenFrom;
    const char *taken;
};

class TipsLanguageTest : public DataFilesTest, public ::testing::WithParamInterface<TipsLanguageCase> {};

TEST_P(TipsLanguageTest, TipsOfTheLanguageWhereverFoundThenTheEnglishOnes)
{
    for (const auto &[where, name] : GetParam().copies)
        Place(where, QString::fromLatin1(name), "A tip\n");
    const QString expected =
        FolderOf(GetParam().takenFrom) + QLatin1Char('/') + QLatin1String(GetParam().taken);
    EXPECT_EQ(TipDialog::tipsFilePath(QString::fromLatin1(GetParam().language), ProgramDir()), expected);
}

const TipsLanguageCase TipsLanguageCases[] = {
    {"GermanInstalledBeforeTheUsersEnglish",
     "de",
     {{Where::UsersData, "tips.txt"}, {Where::SystemData, "tips_de.txt"}},
     Where::SystemData,
     "tips_de.txt"},
    {"UsersOwnGermanWins",
     "de",
     {{Where::UsersData, "tips_de.txt"}, {Where::SystemData, "tips_de.txt"}},
     Where::UsersData,
     "tips_de.txt"},
    {"GermanBesideTheBuiltProgram",
     "de",
     {{Where::SystemData, "tips.txt"}, {Where::BesideProgram, "tips_de.txt"}},
     Where::BesideProgram,
     "tips_de.txt"},
    {"NoGermanGivesTheEnglish", "de", {{Where::SystemData, "tips.txt"}}, Where::SystemData, "tips.txt"},
    {"GermanInTheWorkingDirectoryIsNowhere",
     "de",
     {{Where::WorkingDir, "tips_de.txt"}, {Where::SystemData, "tips.txt"}},
     Where::SystemData,
     "tips.txt"},
    {"NeitherGivesTheUsersOwnEnglishPath", "de", {}, Where::UsersData, "tips.txt"},
    {"EnglishProgramLeavesTheGermanAlone",
     "en",
     {{Where::UsersData, "tips_de.txt"}, {Where::SystemData, "tips.txt"}},
     Where::SystemData,
     "tips.txt"},
    {"LanguageWithoutTipsGivesTheEnglish",
     "fr",
     {{Where::UsersData, "tips_de.txt"}, {Where::SystemData, "tips.txt"}},
     Where::SystemData,
     "tips.txt"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TipsLanguageTest, ::testing::ValuesIn(TipsLanguageCases), CaseTable::Name());

// The dialog of a German program reads the German file, in UTF-8, and
// keeps its place in it as in the English one.
TEST_F(DataFilesTest, GermanTipOfTheDayComesFromTheGermanFile)
{
    Place(Where::SystemData, QStringLiteral("tips.txt"), "English tip\n");
    const QString german = Place(Where::SystemData, QStringLiteral("tips_de.txt"),
                                 "; Kommentar\nFüttern Sie sparsam.\nZweiter Tipp\n");
    auto dialog = std::make_unique<TipDialog>(app->preferences(), desktop, nullptr, QStringLiteral("de"));
    EXPECT_EQ(Shown(*dialog), QStringLiteral("F\u00FCttern Sie sparsam."));
    dialog.reset();
    EXPECT_EQ(profile.readString(TipSection, TipTimeStamp, ""), TipDialog::fileTimeStamp(german));
    EXPECT_EQ(Shown(*std::make_unique<TipDialog>(app->preferences(), desktop, nullptr, QStringLiteral("de"))),
              QStringLiteral("Zweiter Tipp"));
    EXPECT_EQ(Shown(*OpenTips()), QStringLiteral("English tip"));

    // The program hands its language to the dialog it shows at start-up.
    profile.writeInt(TipSection, TipStartUp, 0);
    app = std::make_unique<ReefwickApp>(profile, desktop, QStringLiteral("de"));
    QString atStartUp;
    {
        ExpectDialog tip(QStringLiteral("tipDialog"), [&atStartUp](QDialog &shown) {
            atStartUp = Shown(static_cast<TipDialog &>(shown));
        });
        Start();
    }
    EXPECT_EQ(atStartUp, QStringLiteral("F\u00FCttern Sie sparsam."));
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(DataFilesTest, TipOfTheDayKeepsItsPlaceInTheInstalledFile)
{
    const QString installed = Place(Where::SystemData, QStringLiteral("tips.txt"), FiveLines);
    auto dialog = OpenTips();
    EXPECT_EQ(Shown(*dialog), QStringLiteral("A tip"));
    dialog.reset();
    // The position is checked after the dialog is destroyed, by when it must be stored. It is the
    // byte offset of the next tip, not of the one shown: 9 bytes of comment, 1 of blank line, 10
    // of indented line and 6 of "A tip" put "B tip" at 26.
    EXPECT_EQ(profile.readInt(TipSection, TipFilePos, -1), FiveLines.indexOf("B tip"));
    const std::string stamp = profile.readString(TipSection, TipTimeStamp, "");
    // Without the length check, two empty stamps would pass the comparison below.
    EXPECT_EQ(stamp.size(), 24u);
    EXPECT_EQ(stamp, TipDialog::fileTimeStamp(installed));
    // A stray file in the working directory changes nothing.
    WriteFile(QStringLiteral("tips.txt"), "Buy milk\n");
    // Same file and same stamp, so the new dialog resumes at offset 26.
    EXPECT_EQ(Shown(*OpenTips()), QStringLiteral("B tip"));

    // The user's own file is taken instead, and being another file it
    // starts at its top.
    WriteDataFile(QStringLiteral("tips.txt"), "; mine\nOwn tip\nOther tip\n");
    EXPECT_EQ(Shown(*OpenTips()), QStringLiteral("Own tip"));
    EXPECT_TRUE(desktop.messages.empty());
}

// Outside Qt's test mode the user's own folder is the desktop's: the data
// home (~/.local/share unless XDG_DATA_HOME says otherwise) and reefwick/
// under it.
TEST_F(DataFilesTest, UsersOwnCopyLivesUnderTheDataHome)
{
    QStandardPaths::setTestModeEnabled(false);
    // Restores test mode even when an ASSERT_ below returns early; otherwise later tests would run
    // against the real data folders.
    struct TestModeBack {
        ~TestModeBack() { QStandardPaths::setTestModeEnabled(true); }
    } back;
    const QString dataHome = Root(QStringLiteral("data-home"));
    const ScopedEnv pinned("XDG_DATA_HOME", QFile::encodeName(dataHome));
    const QString own = dataHome + QStringLiteral("/reefwick/quickpick.csv");
    // No copy exists yet, so this is the fallback path. The same check at the end has an installed
    // rival and an existing own file, so there the path is won by the order of folders.
    EXPECT_EQ(ReefwickApp::dataFilePath(QStringLiteral("quickpick.csv"), ProgramDir()), own);
    // Opening a file for writing does not create its folder.
    ASSERT_TRUE(QDir().mkpath(dataHome + QStringLiteral("/reefwick")));
    Place(Where::SystemData, QStringLiteral("quickpick.csv"), "0,Installed,0.5,0.25,0.3,0.005\n");
    QFile file(own);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0,Own,0.5,0.25,0.3,0.005\n");
    file.close();
    EXPECT_EQ(ReefwickApp::dataFilePath(QStringLiteral("quickpick.csv"), ProgramDir()), own);
}

TEST_F(DataFilesTest, QuickPicksComeFromTheInstalledCatalogue)
{
    // A copy in the user's own folder would win over the installed one.
    QFile::remove(DataPathOf(QStringLiteral("quickpick.csv")));
    Place(Where::SystemData, QStringLiteral("quickpick.csv"), "0,Installed,0.5,0.25,0.3,0.005\n");
    // Nor the catalogue in the working directory.
    WriteFile(QStringLiteral("quickpick.csv"), "junk\n");
    Start();
    ASSERT_EQ(app->quickPicks().size(), 1u);
    EXPECT_EQ(app->quickPicks()[0].name(), "Installed");
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(DataFilesTest, PipeAsTipsFileIsTreatedAsNoFile)
{
    // Writing and then removing a file leaves its folder behind: mkfifo creates no folders and
    // fails if the name already exists.
    WriteDataFile(QStringLiteral("tips.txt"), {});
    QFile::remove(DataPathOf(QStringLiteral("tips.txt")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(DataPathOf(QStringLiteral("tips.txt"))).constData(), 0600), 0);
    // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
    // here does. The dialog therefore has to look at the kind of file before opening it.
    auto dialog = OpenTips();
    EXPECT_EQ(Shown(*dialog), QStringLiteral("Tips file does not exist in the prescribed directory"));
    EXPECT_FALSE(NextEnabled(*dialog));
    dialog.reset();
    // No position may be stored for a file that was never read.
    EXPECT_FALSE(profile.Has(TipSection, TipFilePos));
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_FALSE(QFileInfo(DataPathOf(QStringLiteral("tips.txt"))).isFile());
}

struct BoundCase {
    const char *name;
    // Must be a multiple of the 100-byte comment line. 4194200 makes 41,942 lines and starts the
    // tip 104 bytes before 4 MiB; 4194400 makes 41,944 lines and starts it 96 bytes after.
    qint64 commentBytes; // before the one tip line
    const char *shown;
};

class TipSearchBoundTest : public DataFilesTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(TipSearchBoundTest, SearchGivesUpAfterAFewMegabytes)
{
    // Comment lines of 100 bytes each, then a tip.
    const QByteArray comment = "; " + QByteArray(97, 'x') + "\n";
    // A remainder would be lost in the division below and move the tip away from the offset the
    // case names.
    ASSERT_EQ(GetParam().commentBytes % comment.size(), 0);
    WriteDataFile(QStringLiteral("tips.txt"),
                  comment.repeated(GetParam().commentBytes / comment.size()) + "Z tip\n");
    auto dialog = OpenTips();
    EXPECT_EQ(Shown(*dialog), QString::fromLatin1(GetParam().shown));
    EXPECT_TRUE(desktop.messages.empty());
}

// 4 MiB is 4,194,304 bytes.
const BoundCase BoundCases[] = {
    {"TipJustInsideTheBoundIsFound", 4194200, "Z tip"},
    {"TipJustBeyondTheBoundIsNot", 4194400, "The tips file holds no tips."},
};

INSTANTIATE_TEST_SUITE_P(Cases, TipSearchBoundTest, ::testing::ValuesIn(BoundCases), CaseTable::Name());

TEST_F(DataFilesTest, TipsShowTheCharactersTheyWereWrittenWith)
{
    // The byte 0x93 cannot start a UTF-8 character, so the first row is not valid UTF-8, while the
    // second is. The first also ends in \r\n, and no \r may be left in the text shown.
    const struct {
        QByteArray bytes;
        const char16_t *shown;
    } rows[] = {
        {"\x93Reef\x94 \x96 \x80 5\r\n", u"\u201CReef\u201D \u2013 \u20AC 5"},               // Windows-1252
        {"Aqu\xC3\xA1rio \xE2\x80\x9Cnano\xE2\x80\x9D\n", u"Aqu\u00E1rio \u201Cnano\u201D"}, // UTF-8
    };
    for (const auto &row : rows) {
        WriteDataFile(QStringLiteral("tips.txt"), row.bytes);
        // Forgets the position saved for the previous row, so each file is read from its top.
        profile.Clear();
        EXPECT_EQ(Shown(*OpenTips()), QString::fromUtf16(row.shown)) << row.bytes.toStdString();
    }
}

TEST_F(DataFilesTest, QuickPickNamesShowTheCharactersTheyWereWrittenWith)
{
    // One file mixes both encodings: decoding it as a whole in either one would spoil one of the
    // names.
    WriteDataFile(QStringLiteral("quickpick.csv"), "0,\x93Nano\x94 cube \x96 20 \x80,0.3,0.3,0.3,0.005\r\n"
                                                   "0,Aqu\xC3\xA1rio pequeno,0.5,0.25,0.3,0.005\r\n");
    Start();
    form->newTank();
    ASSERT_TRUE(form->sheet()->setActivePage(1));
    auto *list = form->sheet()->findChild<QComboBox *>(QStringLiteral("quickPick"));
    ASSERT_NE(list, nullptr);
    // The two catalogue entries follow one other item at index 0, so they are read at 1 and 2.
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(1), QString::fromUtf16(u"\u201CNano\u201D cube \u2013 20 \u20AC"));
    EXPECT_EQ(list->itemText(2), QString::fromUtf16(u"Aqu\u00E1rio pequeno"));
}

} // namespace
