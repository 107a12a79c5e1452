// Save and a file that changed on disk since this copy of the program read
// or wrote it: two copies on one real file, and the ways a file changes.

#include <QFile>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <utime.h>

#include "ShellFixture.h"
#include "app/DiskChangeGuard.h"

namespace {

using Answer = Desktop::Answer;
using Buttons = Desktop::Buttons;

const QString ChangedMessage =
    QStringLiteral("tank.rwk has been changed on disk since it was opened or saved, perhaps by another copy "
                   "of Reefwick.\n\nOverwrite it with this tank?");

// A second copy of the program, with its own settings and desktop, beside
// the fixture's.
struct SecondCopy {
    explicit SecondCopy(const QString &path)
    {
        profile.writeInt(SettingsKey::TipSection, SettingsKey::TipStartUp, 1);
        app = std::make_unique<ReefwickApp>(profile, desktop);
        EXPECT_TRUE(app->start({path}));
        form = app->mainWindow()->form();
    }
    MemoryProfileStore profile;
    FakeDesktop desktop;
    std::unique_ptr<ReefwickApp> app;
    TankFormView *form = nullptr;
};

class DiskChangeTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        m_path = WriteTank(QStringLiteral("tank.rwk"), NewTank());
        Start({m_path});
        ASSERT_TRUE(form->hasFile());
    }

    // A change as the user makes it on a page: the pages show it.
    static void Change(ReefwickApp &copy, void (*edit)(Tank &))
    {
        Tank tank = copy.document().tank();
        edit(tank);
        copy.document().load(tank);
        copy.document().setModified(true);
    }

    Tank OnDisk() const
    {
        Tank tank;
        EXPECT_EQ(TankFile::read(m_path.toStdString(), tank), TankFile::ReadResult::Ok);
        return tank;
    }

    QString m_path;
};

void SaltWater(Tank &tank)
{
    tank.waterType = WaterType::Salt;
}
void Acrylic(Tank &tank)
{
    tank.material = Material::Acrylic;
}

// Copy A and copy B open the same tank; A saves salt water. B, which still
// shows fresh water, saves acrylic: it is asked first, Cancel keeps its
// tank open and unsaved with A's file as A left it, and OK writes B's tank.
TEST_F(DiskChangeTest, ASecondCopyAsksBeforeItOverwritesTheFirstsSave)
{
    SecondCopy b(m_path);
    Change(*app, SaltWater);
    ASSERT_TRUE(form->saveTank());
    EXPECT_TRUE(desktop.messages.empty()) << "the first copy's file had not changed";
    const Tank saltWater = OnDisk();
    ASSERT_EQ(saltWater.waterType, WaterType::Salt);

    Change(*b.app, Acrylic);
    b.desktop.answers.push_back(Answer::Cancel);
    EXPECT_FALSE(b.form->saveTank());
    ASSERT_EQ(b.desktop.messages.size(), 1u);
    EXPECT_EQ(b.desktop.messages[0].text, ChangedMessage);
    EXPECT_EQ(b.desktop.messages[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(b.desktop.messages[0].icon, Desktop::Icon::Exclamation);
    EXPECT_EQ(OnDisk(), saltWater);
    EXPECT_TRUE(b.app->document().isModified());
    EXPECT_TRUE(b.form->isSheetShown());

    // Exit's "Save changes?" answered Yes stops at the same Cancel.
    b.desktop.answers.insert(b.desktop.answers.end(), {Answer::Yes, Answer::Cancel});
    b.form->exitApplication();
    EXPECT_EQ(b.desktop.messages.size(), 3u);
    EXPECT_EQ(OnDisk(), saltWater);
    EXPECT_TRUE(b.form->isSheetShown());

    b.desktop.answers.push_back(Answer::Ok);
    EXPECT_TRUE(b.form->saveTank());
    EXPECT_EQ(OnDisk().material, Material::Acrylic);
    EXPECT_EQ(OnDisk().waterType, WaterType::Fresh) << "B's tank as B shows it";
    EXPECT_FALSE(b.app->document().isModified());

    // B's own save is what B now knows: its next save asks nothing; A,
    // which has not seen B's save, is asked.
    Change(*b.app, SaltWater);
    EXPECT_TRUE(b.form->saveTank());
    EXPECT_EQ(b.desktop.messages.size(), 4u);
    Change(*app, Acrylic);
    desktop.answers.push_back(Answer::Cancel);
    EXPECT_FALSE(form->saveTank());
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, ChangedMessage);
}

// Each row changes the open file behind the program's back, or not, and
// says whether Save then asks.
TEST_F(DiskChangeTest, SaveAsksOnlyWhenTheFileChanged)
{
    const auto rewrite = [this](const QByteArray &bytes) {
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const std::string path = m_path.toStdString();
    const struct {
        const char *name;
        std::function<void()> change;
        bool asks;
    } rows[] = {
        {"Unchanged", [] {}, false},
        {"ReadOnly", [&] { ReadAll(m_path); }, false},
        {"ReplacedByAnEqualFileOfTheSameTime",
         [&] {
             // As a save by renaming does it: the new file is made while
             // the old one still stands, so it is another file.
             const QString other = m_path + QStringLiteral(".new");
             QFile::copy(m_path, other);
             struct stat info;
             ::stat(path.c_str(), &info);
             const timespec same[2] = {info.st_atim, info.st_mtim};
             ::utimensat(AT_FDCWD, other.toStdString().c_str(), same, 0);
             std::filesystem::rename(other.toStdString(), path);
         },
         true},
        {"RewrittenInPlaceSameLengthLater",
         [&] {
             QByteArray bytes = ReadAll(m_path);
             bytes.replace("Reefwick 2.0 File", "Reefwick 2.0 file");
             struct stat info;
             ::stat(path.c_str(), &info);
             rewrite(bytes);
             const utimbuf later{info.st_atime, info.st_mtime + 2};
             ::utime(path.c_str(), &later);
         },
         true},
        {"GrownWithTheSameTime",
         [&] {
             struct stat info;
             ::stat(path.c_str(), &info);
             rewrite(ReadAll(m_path) + "\r\n");
             const timespec same[2] = {info.st_atim, info.st_mtim};
             ::utimensat(AT_FDCWD, path.c_str(), same, 0);
         },
         true},
        {"Removed", [&] { QFile::remove(m_path); }, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(TankFile::write(path, NewTank()));
        ASSERT_TRUE(form->readTankFile(m_path, QStringLiteral("tank.rwk"), QStringLiteral("tank")));
        row.change();
        Change(*app, SaltWater);
        desktop.messages.clear();
        if (row.asks)
            desktop.answers.push_back(Answer::Ok);
        EXPECT_TRUE(form->saveTank());
        EXPECT_EQ(desktop.messages.size(), row.asks ? 1u : 0u);
        EXPECT_EQ(OnDisk().waterType, WaterType::Salt);
    }
}

} // namespace
