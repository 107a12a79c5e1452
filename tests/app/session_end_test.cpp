// The unsaved tank at the session's end and on a termination signal: what
// is asked, what the recovery file keeps, and what the next start offers.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "ShellFixture.h"
#include "app/SessionEnd.h"
#include "storage/RecoveryFile.h"

namespace {

using Answer = Desktop::Answer;

class SessionEndTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        m_state.emplace("XDG_STATE_HOME", QFile::encodeName(HomePath() + QStringLiteral("/state")));
        m_tankPath = WriteTank(QStringLiteral("reef.rwk"), SampleTank());
        Start({m_tankPath});
        m_sessionEnd = std::make_unique<SessionEnd>(*app);
    }
    void TearDown() override
    {
        m_sessionEnd.reset();
        ShellFixture::TearDown();
    }

    static Tank BrackishSample()
    {
        Tank tank = SampleTank();
        tank.waterType = WaterType::Brackish;
        return tank;
    }

    // The open tank changed as the user changes it on a page.
    void ChangeTank()
    {
        app->document().load(BrackishSample());
        app->document().setModified(true);
    }

    QString Folder() const { return HomePath() + QStringLiteral("/state/reefwick"); }
    QStringList RecoveryFiles() const { return QDir(Folder()).entryList(QDir::Files | QDir::System); }
    QString OwnFile() const
    {
        return Folder() + QStringLiteral("/tank-") + QString::number(::getpid()) +
               QStringLiteral(".recovery");
    }

    // A recovery file as another run left it.
    void PutRecoveryFile(const QString &name, const RecoveryFile::Contents &contents) const
    {
        QDir().mkpath(Folder());
        ASSERT_TRUE(RecoveryFile::write((Folder() + '/' + name).toStdString(), contents));
    }

    RecoveryFile::Contents KeptUntitled() const
    {
        RecoveryFile::Contents contents;
        contents.fileName = "Untitled.rwk";
        contents.title = "Untitled";
        contents.tank = BrackishSample();
        return contents;
    }

    QString RestoreMessage(const QString &title) const
    {
        return QString::fromLatin1(SessionEnd::RestoreMessage).arg(title);
    }

    QString m_tankPath;
    std::unique_ptr<SessionEnd> m_sessionEnd;

private:
    std::optional<ScopedEnv> m_state;
};

TEST_F(SessionEndTest, TheRecoveryFolderIsTheUsersStateFolder)
{
    EXPECT_EQ(SessionEnd::recoveryFolder(), Folder());
    const ScopedEnv relative("XDG_STATE_HOME", "relative/state");
    EXPECT_EQ(SessionEnd::recoveryFolder(), HomePath() + QStringLiteral("/.local/state/reefwick"));
    const ScopedEnv unset("XDG_STATE_HOME", "");
    EXPECT_EQ(SessionEnd::recoveryFolder(), HomePath() + QStringLiteral("/.local/state/reefwick"));
}

// The session's end asks as closing the window does; Cancel, or a Yes
// whose save fails, keeps the session from ending.
TEST_F(SessionEndTest, TheSessionsEndAsksAboutTheUnsavedTank)
{
    EXPECT_TRUE(m_sessionEnd->endSession(true)) << "nothing unsaved";
    EXPECT_TRUE(desktop.messages.empty());

    ChangeTank();
    desktop.answers.push_back(Answer::Cancel);
    EXPECT_FALSE(m_sessionEnd->endSession(true));
    ASSERT_EQ(desktop.MessageTexts(), QStringList{QStringLiteral("Save changes to reef?")});
    EXPECT_TRUE(app->document().isModified());

    desktop.answers.push_back(Answer::Yes);
    EXPECT_TRUE(m_sessionEnd->endSession(true));
    Tank saved;
    ASSERT_EQ(TankFile::read(m_tankPath.toStdString(), saved), TankFile::ReadResult::Ok);
    EXPECT_EQ(saved.waterType, WaterType::Brackish);

    // No drops the changes: nothing is kept, and nothing asked again.
    ChangeTank();
    app->document().load(SampleTank());
    app->document().setModified(true);
    desktop.answers.push_back(Answer::No);
    EXPECT_TRUE(m_sessionEnd->endSession(true));
    EXPECT_FALSE(app->document().isModified());
    EXPECT_TRUE(m_sessionEnd->keepUnsavedTank());
    EXPECT_TRUE(RecoveryFiles().isEmpty());
    EXPECT_TRUE(QFile::exists(m_tankPath));

    // A session that may not ask keeps the tank instead.
    ChangeTank();
    desktop.messages.clear();
    EXPECT_TRUE(m_sessionEnd->endSession(false));
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(RecoveryFiles().size(), 1);
}

// A real SIGTERM, through the event loop: the unsaved tank, with what is
// typed into a field and not yet committed, goes to the recovery file,
// and the event loop ends.
TEST_F(SessionEndTest, ATerminationSignalKeepsTheUnsavedTankAndEndsTheLoop)
{
    ChangeTank();
    ASSERT_TRUE(form->sheet()->setActivePage(1));
    auto *width = form->sheet()->findChild<QLineEdit *>(QStringLiteral("editWidth"));
    ASSERT_NE(width, nullptr);
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("20"));

    QTimer::singleShot(0, [] { ::kill(::getpid(), SIGTERM); });
    // A loop that the signal is to end, bounded in case it does not.
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    bound.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    ASSERT_EQ(RecoveryFiles(), QStringList{QFileInfo(OwnFile()).fileName()});

    RecoveryFile::Contents kept;
    ASSERT_EQ(RecoveryFile::read(OwnFile().toStdString(), kept), RecoveryFile::ReadResult::Ok);
    EXPECT_EQ(kept.path, m_tankPath.toStdString());
    EXPECT_EQ(kept.fileName, "reef.rwk");
    EXPECT_EQ(kept.title, "reef");
    EXPECT_EQ(kept.tank.waterType, WaterType::Brackish);
    EXPECT_NEAR(kept.tank.width, 20 * 0.0254, 1e-9) << "the typed width, in inches";
    EXPECT_TRUE(kept.stamp.has_value()) << "the file as it was opened";
    struct stat folder;
    ASSERT_EQ(::stat(Folder().toLocal8Bit().constData(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

// The next start offers what was kept; Yes brings it back, modified and
// under its names, and the answered file goes either way.
TEST_F(SessionEndTest, TheNextStartOffersTheKeptTank)
{
    RecoveryFile::Contents kept;
    kept.path = m_tankPath.toStdString();
    kept.fileName = "reef.rwk";
    kept.title = "reef";
    kept.stamp = OsFile::stampOf(kept.path);
    kept.tank = BrackishSample();
    PutRecoveryFile(QStringLiteral("tank-4242.recovery"), kept);

    desktop.answers.push_back(Answer::Yes);
    m_sessionEnd->offerRecovery();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, RestoreMessage(QStringLiteral("reef")));
    EXPECT_EQ(desktop.messages[0].text.toStdString(),
              "Reefwick was ended before the changes to reef were saved.\n\nRestore them?");
    EXPECT_EQ(desktop.messages[0].buttons, Desktop::Buttons::YesNo);
    EXPECT_EQ(desktop.messages[0].owner, frame);
    EXPECT_TRUE(RecoveryFiles().isEmpty());
    EXPECT_EQ(Caption(), QStringLiteral("Reefwick - [reef]"));
    EXPECT_TRUE(app->document().isModified());
    form->sheet()->commitPages();
    EXPECT_EQ(TankFile::format(app->document().tank()), TankFile::format(BrackishSample()))
        << "as the pages show it";

    // Save writes it where it came from, asking nothing: the file is as
    // it was when the tank was kept.
    EXPECT_TRUE(form->saveTank());
    EXPECT_EQ(desktop.messages.size(), 1u);
    Tank saved;
    ASSERT_EQ(TankFile::read(m_tankPath.toStdString(), saved), TankFile::ReadResult::Ok);
    EXPECT_EQ(saved.waterType, WaterType::Brackish);
}

// A file changed since the tank was kept is asked about at Save, as any
// other change on disk; No to the offer removes the file and opens nothing.
TEST_F(SessionEndTest, AnOfferDeclinedOrAFileChangedSinceIsHandled)
{
    RecoveryFile::Contents kept;
    kept.path = m_tankPath.toStdString();
    kept.fileName = "reef.rwk";
    kept.title = "reef";
    kept.stamp = OsFile::FileStamp{1, 2, 3, 4}; // not the file as it is now
    kept.tank = BrackishSample();
    PutRecoveryFile(QStringLiteral("tank-1.recovery"), kept);
    desktop.answers.insert(desktop.answers.end(), {Answer::Yes, Answer::Cancel});
    m_sessionEnd->offerRecovery();
    EXPECT_FALSE(form->saveTank());
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_TRUE(desktop.messages[1].text.startsWith(QStringLiteral("reef.rwk has been changed on disk")));

    PutRecoveryFile(QStringLiteral("tank-2.recovery"), KeptUntitled());
    desktop.messages.clear();
    desktop.answers.insert(desktop.answers.end(), {Answer::No, Answer::No});
    form->closeTank();
    m_sessionEnd->offerRecovery();
    EXPECT_EQ(desktop.MessageTexts(), (QStringList{QStringLiteral("Save changes to reef?"),
                                                   RestoreMessage(QStringLiteral("Untitled"))}));
    EXPECT_TRUE(RecoveryFiles().isEmpty());
    EXPECT_FALSE(form->isSheetShown());
}

// A signal that ends the program while the offer stands is no answer:
// the file stays for the next start.
TEST_F(SessionEndTest, ASignalDuringTheOfferKeepsTheFile)
{
    PutRecoveryFile(QStringLiteral("tank-3.recovery"), KeptUntitled());
    desktop.onMessage = [this](const FakeDesktop::Message &) { m_sessionEnd->terminate(SIGTERM); };
    desktop.answers.push_back(Answer::No); // as the box gives it when a signal ends its loop
    m_sessionEnd->offerRecovery();
    EXPECT_TRUE(m_sessionEnd->ended());
    EXPECT_EQ(RecoveryFiles(), QStringList{QStringLiteral("tank-3.recovery")});
}

// Only whole recovery files of this user's own are offered; the rest stay
// as they are, for whoever they belong to.
TEST_F(SessionEndTest, DamagedOrForeignFilesAreLeftAloneAndNotOffered)
{
    PutRecoveryFile(QStringLiteral("tank-10.recovery"), KeptUntitled());
    const QString whole = Folder() + QStringLiteral("/tank-10.recovery");
    const QByteArray bytes = ReadAll(whole);
    const auto put = [&](const QString &name, const QByteArray &contents) {
        QFile file(Folder() + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    };
    put(QStringLiteral("tank-11.recovery"), bytes.left(bytes.size() - 5));
    put(QStringLiteral("tank-12.recovery"), QByteArray(bytes).replace("Untitled", "Untitlee"));
    put(QStringLiteral("tank-13.recovery"), "Reefwick 2.0 File\r\n");
    std::filesystem::create_symlink("tank-10.recovery",
                                    (Folder() + QStringLiteral("/tank-14.recovery")).toStdString());
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
        put(QStringLiteral("tank-15.recovery"), bytes);
        ASSERT_EQ(
            ::chown((Folder() + QStringLiteral("/tank-15.recovery")).toLocal8Bit().constData(), 65534, 65534),
            0);
    }
    put(QStringLiteral("notes.txt"), bytes);
    // The whole one goes first (answered No): the rest are all that is left.
    desktop.answers.push_back(Answer::No);
    m_sessionEnd->offerRecovery();
    EXPECT_EQ(desktop.messages.size(), 1u);
    QStringList left = {QStringLiteral("notes.txt"), QStringLiteral("tank-11.recovery"),
                        QStringLiteral("tank-12.recovery"), QStringLiteral("tank-13.recovery"),
                        QStringLiteral("tank-14.recovery")};
    if (asRoot)
        left << QStringLiteral("tank-15.recovery");
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::System, QDir::Name), left);
    EXPECT_EQ(ReadAll(Folder() + QStringLiteral("/notes.txt")), bytes);

    desktop.messages.clear();
    m_sessionEnd->offerRecovery();
    EXPECT_TRUE(desktop.messages.empty()) << "nothing is offered twice";
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::System, QDir::Name), left);
}

} // namespace
