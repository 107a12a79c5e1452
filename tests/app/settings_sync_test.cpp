// What the program costs the settings file: each replacement of the file
// takes a lock file, a temporary file and a flush to the disk. A start-up
// writes what it changed in one replacement, a dialog that closes in one,
// and leaving the program in at most one; a settled profile is written only
// where something moved. The store is the program's own, over a real file.

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLockFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "DialogWatch.h"
#include "ScopedAlarm.h"
#include "UiFixture.h"
#include "app/MainWindow.h"
#include "app/TankFormView.h"
#include "app/TipDialog.h"
#include "platform/QtProfileStore.h"

namespace {

class SettingsSyncTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        app.reset();
        WriteDataFile(QStringLiteral("quickpick.csv"), {});
        WriteDataFile(QStringLiteral("tips.txt"),
                      "First tip\nSecond tip\nThird tip\nFourth tip\nFifth tip\n");
    }
    void TearDown() override
    {
        app.reset();
        store.reset();
        UiFixture::TearDown();
    }

    // A run of the program over the settings file; `lockWaitMs` as the
    // store takes it.
    void Start(int lockWaitMs = QtProfileStore::LockWaitMs)
    {
        store.emplace(m_dir.filePath(QStringLiteral("Reefwick.conf")), lockWaitMs);
        app = std::make_unique<ReefwickApp>(*store, desktop);
        ASSERT_TRUE(app->start({}));
    }
    // Lets the main window draw its first frame, and what waits for it run.
    void ShowFirstFrame()
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app->mainWindow()));
        app->mainWindow()->grab();
        QCoreApplication::processEvents();
    }
    // Leaves the program as the window's close box does, and ends the run.
    void Quit()
    {
        app->mainWindow()->close();
        QCoreApplication::processEvents();
        app.reset();
        store.reset();
    }
    // Replacements of the file since the last call.
    int Replacements()
    {
        const int now = QtProfileStore::fileReplacements();
        const int since = now - m_counted;
        m_counted = now;
        return since;
    }
    // Settings of a user who has switched the Tip of the Day off.
    void NoTipAtStart() const
    {
        QFile file(m_dir.filePath(QStringLiteral("Reefwick.conf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Tip]\nStartUp=1\n");
    }
    QByteArray File() const
    {
        QFile file(m_dir.filePath(QStringLiteral("Reefwick.conf")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Closes the Tip of the Day after two more tips; the check box as given.
    ExpectDialog ReadTips(bool keepShowing)
    {
        return ExpectDialog(QStringLiteral("tipDialog"), [keepShowing](QDialog &dialog) {
            for (int i = 0; i < 2; ++i)
                dialog.findChild<QPushButton *>(QStringLiteral("btnNextTip"))->click();
            dialog.findChild<QCheckBox *>(QStringLiteral("chkStartup"))->setChecked(keepShowing);
            dialog.findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
        });
    }

    std::optional<QtProfileStore> store;
    QTemporaryDir m_dir;
    int m_counted = QtProfileStore::fileReplacements();
};

TEST_F(SettingsSyncTest, AStartUpAndAQuitReplaceTheFileAtMostOnceEach)
{
    {
        const ExpectDialog tips = ReadTips(true);
        Start();
    }
    EXPECT_EQ(Replacements(), 1) << "the first run's units, font keys and tip place";
    Quit();
    EXPECT_EQ(Replacements(), 1) << "the output window's first values";
    const QByteArray first = File();
    for (const char *key : {"Unit_Length=2", "Unit_Temperature=1", "FontFace=Courier New", "FontSize=100",
                            "OutputWindow=0", "OWY2=500", "StartUp=0", "FilePos=", "TimeStamp="})
        EXPECT_TRUE(first.contains(key)) << key << " is missing from\n" << first.toStdString();

    // A settled profile: only the tip's place moves, at every start.
    {
        const ExpectDialog tips = ReadTips(true);
        Start();
    }
    EXPECT_EQ(Replacements(), 1);
    Quit();
    EXPECT_EQ(Replacements(), 0) << "nothing changed";

    // The tip does not come, but is read all the same, so its place moves.
    {
        const ExpectDialog tips = ReadTips(false);
        Start();
    }
    Quit();
    Replacements();
    Start();
    EXPECT_EQ(Replacements(), 0) << "the start-up's writes wait for the main window's first frame";
    ShowFirstFrame();
    EXPECT_EQ(Replacements(), 1);
    Quit();
    EXPECT_EQ(Replacements(), 0);
}

TEST_F(SettingsSyncTest, ClosingADialogReplacesTheFileOnce)
{
    NoTipAtStart();
    Start();
    const struct {
        const char *name;
        const char *dialog;
        void (*open)(ReefwickApp &);
        void (*answer)(QDialog &);
    } rows[] = {
        {"TipOfTheDay", "tipDialog", [](ReefwickApp &run) { run.showTipOfTheDay(); },
         [](QDialog &dialog) {
             dialog.findChild<QPushButton *>(QStringLiteral("btnNextTip"))->click();
             dialog.findChild<QCheckBox *>(QStringLiteral("chkStartup"))->setChecked(false);
             dialog.findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
         }},
        {"Water", "waterDialog", [](ReefwickApp &run) { run.mainWindow()->showWater(); },
         [](QDialog &dialog) { dialog.accept(); }},
    };
    // A tank that holds water: the Water dialog of one that holds none
    // offers no entries and keeps the settings as they are.
    const QString tank = m_dir.filePath(QStringLiteral("tank.rwk"));
    QFile file(tank);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Reefwick 2.0 File\r\n0\r\n0\r\n0\r\n1.219200\r\n0.330200\r\n0.533400\r\n0.010000\r\n"
               "1\r\n0.050800\r\n20.000000\r\n25.000000\r\n");
    file.close();
    ASSERT_TRUE(
        app->mainWindow()->form()->readTankFile(tank, QStringLiteral("tank.rwk"), QStringLiteral("tank")));
    for (const auto &row : rows) {
        QCoreApplication::processEvents();
        Replacements();
        {
            const ExpectDialog shown(QString::fromLatin1(row.dialog), row.answer);
            row.open(*app);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(Replacements(), 1) << row.name;
    }
}

// Values edited into Qt's serialized form are no settings: the program
// starts on the defaults (a first run, as Unit_Length reads as absent),
// and what it does not write stays as it stands.
TEST_F(SettingsSyncTest, AStartUpOverSerializedValuesTakesTheDefaults)
{
    {
        QFile file(m_dir.filePath(QStringLiteral("Reefwick.conf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Settings]\n"
                   "OWX1=@Rect(1 2 3 4)\n"
                   "OutputWindow=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x1)\n"
                   "Unit_Length=@Variant(\\0\\0\\0\\t\\0\\xcc\\xcc\\xcc\\xcc)\n"
                   "\n[Tip]\n"
                   "StartUp=@ByteArray(0)\n");
    }
    {
        const ExpectDialog tips = ReadTips(true);
        Start();
    }
    EXPECT_EQ(app->preferences().units().length, UnitChoice{}.length);
    EXPECT_FALSE(app->preferences().outputWindowWanted());
    EXPECT_EQ(app->preferences().outputWindowEdges().left, 500);
    app.reset();
    store.reset();
    const QByteArray written = File();
    EXPECT_TRUE(written.contains("Unit_Length=2\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("OWX1=@Rect(1 2 3 4)\n")) << written.toStdString();
}

// A lock that another program holds and never lets go: the write that meets
// it waits once, then the settings are given up for the run, and the user
// is told once; later writes neither wait nor tell again.
TEST_F(SettingsSyncTest, ALockNeverLetGoIsToldOnceAndLaterWritesGoNowhere)
{
    const ScopedAlarm limit(60);
    NoTipAtStart();
    Start(100);
    QCoreApplication::processEvents();
    const QByteArray before = File();
    QLockFile held(m_dir.filePath(QStringLiteral("Reefwick.conf.lock")));
    ASSERT_TRUE(held.tryLock(0));
    app->preferences().setLastFolder(HomePath());
    QCoreApplication::processEvents();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text,
              QStringLiteral("Another program keeps the settings file locked, so Reefwick cannot save its "
                             "settings. Changes to them are not kept until Reefwick is started again."));
    held.unlock();
    app->preferences().setWallSafety(5.0);
    QCoreApplication::processEvents();
    Quit();
    EXPECT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(File(), before);
}

} // namespace
