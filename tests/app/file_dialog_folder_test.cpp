// The folder the Open and Save As dialogs start in: where the user keeps
// tanks. The working folder counts only where the user can write and it is
// neither "/" nor home (a terminal in a folder of tanks, not the desktop
// menu).

#include <QFileInfo>
#include <filesystem>
#include <optional>

#include "CaseTable.h"
#include "ScopedEnv.h"
#include "ShellFixture.h"
#include "platform/QtDesktop.h"

using namespace SettingsKey;

namespace {

using CaseTable::PrintTo;

class FileDialogFolderTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        ASSERT_TRUE(m_root.isValid());
        // The fixture's home of this test's own, without Documents unless a
        // case makes it; no user-dirs.dirs moves Documents elsewhere.
        m_configHome.emplace("XDG_CONFIG_HOME", QFile::encodeName(Home() + QStringLiteral("/.config")));
        Start();
    }

    QString Home() const { return HomePath(); }
    QString Folder(const QString &name) const
    {
        const QString path = m_root.filePath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }

    // The folders the next Open and the next Save As dialog show (both
    // cancelled).
    std::pair<QString, QString> DialogFolders()
    {
        desktop.openFolders.clear();
        desktop.saveFolders.clear();
        desktop.openNames.push_back(QString());
        form->openTank();
        if (!form->isSheetShown())
            form->newTank();
        desktop.saveNames.push_back(QString());
        form->saveTankAs();
        EXPECT_EQ(desktop.openFolders.size(), 1);
        EXPECT_EQ(desktop.saveFolders.size(), 1);
        return {desktop.openFolders.value(0), desktop.saveFolders.value(0)};
    }

    void SetLastFolder(const QString &folder)
    {
        profile.writeString(Section, LastFolder, folder.toStdString());
    }

    std::string StoredLastFolder() const { return profile.readString(Section, LastFolder, "(none)"); }

    // A folder that exists but whose names this process cannot read: one of
    // the test's own without any permission, or, for a privileged user who
    // reads that one all the same, init's /proc/1/map_files. Empty when
    // neither refuses.
    QString UnlistableFolder()
    {
        const QString own = Folder(QStringLiteral("unlistable"));
        QFile::setPermissions(own, {});
        m_locked = own;
        for (const QString &folder : {own, QStringLiteral("/proc/1/map_files")}) {
            std::error_code error;
            std::filesystem::directory_iterator listing(folder.toStdString(), error);
            if (error && QFileInfo(folder).isDir())
                return folder;
        }
        return {};
    }

    void TearDown() override
    {
        // The temporary folder can only be removed once it can be read again.
        if (!m_locked.isEmpty())
            QFile::setPermissions(m_locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ShellFixture::TearDown();
    }

private:
    QTemporaryDir m_root;
    std::optional<ScopedEnv> m_configHome;
    QString m_locked;
};

// Nobody may create a file in a process's /proc folder, not even root.
const QString Unwritable = QStringLiteral("/proc/self");

enum class Tank { None, Open, Closed };

struct FolderCase {
    const char *name;
    Tank tank;            // a tank read from the folder "tanks"
    const char *last;     // LastFolder: a folder under the test's root, "unwritable", or none
    const char *working;  // the working folder: "home", "/", "unwritable" or one under the root
    bool documents;       // whether ~/Documents exists
    const char *openIn;   // folder expected for Open ...
    const char *saveAsIn; // ... and for Save As: "tanks", "last", "Documents", "home", "unwritable"
};

class FolderOrderTest : public FileDialogFolderTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(FolderOrderTest, DialogsStartWhereTheUserKeepsTanks)
{
    const FolderCase &c = GetParam();
    if (c.tank != Tank::None) {
        const QString tanks = Folder(QStringLiteral("tanks"));
        const QString path = tanks + QStringLiteral("/Reef.rwk");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(TankFile::format(SampleTank())));
        file.close();
        desktop.openNames.push_back(path);
        form->openTank();
        ASSERT_TRUE(form->isSheetShown());
        if (c.tank == Tank::Closed)
            form->closeTank();
    }
    QString unlistable;
    if (c.last && QString::fromLatin1(c.last) == QLatin1String("unlistable")) {
        unlistable = UnlistableFolder();
        if (unlistable.isEmpty())
            GTEST_SKIP() << "every folder can be listed by this user";
        SetLastFolder(unlistable);
    } else if (c.last) {
        SetLastFolder(QString::fromLatin1(c.last) == QLatin1String("unwritable")
                          ? Unwritable
                          : Folder(QString::fromLatin1(c.last)));
    } else {
        profile.Clear();
    }
    if (c.documents) {
        ASSERT_TRUE(QDir().mkpath(Home() + QStringLiteral("/Documents")));
    }
    const QString working = QString::fromLatin1(c.working);
    ASSERT_TRUE(QDir::setCurrent(working == QLatin1String("home")         ? Home()
                                 : working == QLatin1String("unwritable") ? Unwritable
                                 : working.startsWith(QLatin1Char('/'))   ? working
                                                                          : Folder(working)));

    auto expected = [this](const char *which) {
        const QString name = QString::fromLatin1(which);
        if (name == QLatin1String("home"))
            return Home();
        if (name == QLatin1String("Documents"))
            return Home() + QStringLiteral("/Documents");
        if (name == QLatin1String("unwritable"))
            return Unwritable;
        return Folder(name);
    };
    const auto [openIn, saveAsIn] = DialogFolders();
    EXPECT_EQ(openIn, expected(c.openIn));
    EXPECT_EQ(saveAsIn, expected(c.saveAsIn));
}

const FolderCase FolderCases[] = {
    {"OpenTanksFolderComesFirst", Tank::Open, "last", "work", true, "tanks", "tanks"},
    {"LastFolderWithoutATank", Tank::None, "last", "work", true, "last", "last"},
    {"ClosedTanksFolderNoLongerCounts", Tank::Closed, "last", "home", true, "last", "last"},
    // Started from a terminal in a folder of tanks.
    {"WorkingFolderWithoutALastFolder", Tank::None, nullptr, "work", true, "work", "work"},
    {"WorkingFolderBeforeHome", Tank::None, nullptr, "work", false, "work", "work"},
    {"WorkingFolderAfterAnUnreadableLastFolder", Tank::None, "unlistable", "work", true, "work", "work"},
    // Started from the desktop menu (home), in "/", or where it cannot write.
    {"DocumentsWhenStartedInHome", Tank::None, nullptr, "home", true, "Documents", "Documents"},
    {"DocumentsWhenStartedInTheRootFolder", Tank::None, nullptr, "/", true, "Documents", "Documents"},
    {"DocumentsWhenTheWorkingFolderIsUnwritable", Tank::None, nullptr, "unwritable", true, "Documents",
     "Documents"},
    {"HomeWithoutDocuments", Tank::None, nullptr, "home", false, "home", "home"},
    {"SaveAsPassesOverAFolderItCannotWriteTo", Tank::None, "unwritable", "home", true, "unwritable",
     "Documents"},
    {"SaveAsPassesOverItToTheWorkingFolder", Tank::None, "unwritable", "work", true, "unwritable", "work"},
    {"SaveAsFallsBackToHomeAfterThat", Tank::None, "unwritable", "/", false, "unwritable", "home"},
    // A folder whose names cannot be read would show an empty list.
    {"UnreadableLastFolderGivesWayToDocuments", Tank::None, "unlistable", "home", true, "Documents",
     "Documents"},
    {"UnreadableLastFolderGivesWayToHome", Tank::None, "unlistable", "home", false, "home", "home"},
};

INSTANTIATE_TEST_SUITE_P(Cases, FolderOrderTest, ::testing::ValuesIn(FolderCases), CaseTable::Name());

TEST_F(FileDialogFolderTest, LastFolderIsTheOneOfTheLastAcceptedDialog)
{
    const QString saved = Folder(QStringLiteral("saved"));
    const QString other = Folder(QStringLiteral("other"));

    form->newTank();
    desktop.saveNames.push_back(saved + QStringLiteral("/Reef"));
    ASSERT_TRUE(form->saveTankAs());
    EXPECT_EQ(StoredLastFolder(), saved.toStdString());
    form->closeTank();

    // Cancelled: nothing is kept.
    desktop.openNames.push_back(QString());
    form->openTank();
    EXPECT_EQ(desktop.openFolders.constLast(), saved);
    EXPECT_EQ(StoredLastFolder(), saved.toStdString());

    // Accepted, even for a file that then does not read.
    desktop.openNames.push_back(other + QStringLiteral("/missing.rwk"));
    form->openTank();
    EXPECT_EQ(desktop.MessageTexts(), QStringList{QStringLiteral("Error opening file!")});
    EXPECT_EQ(StoredLastFolder(), other.toStdString());
    desktop.openNames.push_back(QString());
    form->openTank();
    EXPECT_EQ(desktop.openFolders.constLast(), other);
}

TEST(TankFileDialog, ShowsTheFolderItIsGiven)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const bool save : {false, true}) {
        const auto dialog = QtDesktop::makeTankFileDialog(
            nullptr, save, save ? QStringLiteral("Untitled.rwk") : QString(), folder.path());
        EXPECT_EQ(dialog->directory().absolutePath(), folder.path()) << save;
    }
}

} // namespace
