// The unit choice over the real settings file: it changes only when the
// user changes it, whatever another copy of the program writes to the file
// meanwhile, and the pages keep reading what they show in the unit they
// show it in. A change the other copy made is taken at the next start.

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "DialogWatch.h"
#include "SettingsNames.h"
#include "UiFixture.h"
#include "app/MainWindow.h"
#include "app/TankFormView.h"
#include "platform/QtProfileStore.h"
#include "sheet/GeometryPage.h"
#include "sheet/TankSheet.h"
#include "storage/TankFile.h"

namespace {

class UnitChoiceTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        app.reset();
        WriteDataFile(QStringLiteral("quickpick.csv"), {});
        // No Tip of the Day at start.
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Tip]\nStartUp=1\n");
    }
    void TearDown() override
    {
        app.reset();
        store.reset();
        UiFixture::TearDown();
    }
    QString SettingsPath() const { return m_dir.filePath(QStringLiteral("Reefwick.conf")); }
    void Start()
    {
        store.emplace(SettingsPath());
        app = std::make_unique<ReefwickApp>(*store, desktop);
        ASSERT_TRUE(app->start({}));
        // A copy that runs has its window on the screen, and with its first
        // frame the start-up's own writes are in the file.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app->mainWindow()));
        app->mainWindow()->grab();
        QCoreApplication::processEvents();
    }
    // Another copy of the program, over the same file, switches to
    // centimetres.
    void OtherCopyChoosesCentimetres() const
    {
        QtProfileStore other(SettingsPath());
        other.writeInt(SettingsKey::Section, SettingsKey::UnitLength, 0);
        ASSERT_EQ(other.sync(), ProfileStore::SyncResult::Done);
    }
    QLineEdit *LengthEdit() const
    {
        return app->mainWindow()->form()->sheet()->geometryPage()->findChild<QLineEdit *>(
            QStringLiteral("editLength"));
    }

    std::optional<QtProfileStore> store;
    QTemporaryDir m_dir;
};

// The Geometry page shows 36 in; the file now says centimetres, and this
// copy's store has read it back at its next write. The Units dialog opens
// on inches, the units in use, and after Cancel the 36 are still inches.
TEST_F(UnitChoiceTest, AnotherCopysUnitsDoNotReachAPageThatShowsTheOld)
{
    Start();
    app->mainWindow()->form()->newTank();
    TankSheet *sheet = app->mainWindow()->form()->sheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    LengthEdit()->setText(QStringLiteral("36"));
    OtherCopyChoosesCentimetres();
    // Any write of this copy syncs the store, which takes in the file.
    app->preferences().setLastFolder(HomePath());
    QCoreApplication::processEvents();

    int shownLength = -1;
    {
        const ExpectDialog units(QStringLiteral("unitsDialog"), [&](QDialog &dialog) {
            shownLength = dialog.findChild<QComboBox *>(QStringLiteral("cboLength"))->currentIndex();
            dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
        });
        app->mainWindow()->chooseUnits();
    }
    EXPECT_EQ(shownLength, UnitCode::Inches);
    EXPECT_EQ(app->preferences().units().length, UnitCode::Inches);
    EXPECT_EQ(LengthEdit()->text(), QStringLiteral("36"));

    ASSERT_TRUE(sheet->setActivePage(4));
    const QString path = m_dir.filePath(QStringLiteral("tank.rwk"));
    ASSERT_TRUE(app->mainWindow()->form()->writeTankFile(path));
    EXPECT_NEAR(app->document().tank().length, 0.9144, 1e-12);
    Tank saved;
    ASSERT_EQ(TankFile::read(path.toStdString(), saved), TankFile::ReadResult::Ok);
    EXPECT_EQ(saved.length, 0.9144);
}

TEST_F(UnitChoiceTest, AnotherCopysUnitsAreTakenAtTheNextStart)
{
    Start();
    OtherCopyChoosesCentimetres();
    app.reset();
    store.reset();
    Start();
    EXPECT_EQ(app->preferences().units().length, UnitCode::Centimeters);
    app->mainWindow()->form()->newTank();
    ASSERT_TRUE(app->mainWindow()->form()->sheet()->setActivePage(1));
    EXPECT_EQ(app->mainWindow()
                  ->form()
                  ->sheet()
                  ->geometryPage()
                  ->findChild<QLabel *>(QStringLiteral("labelLengthUnit"))
                  ->text(),
              QStringLiteral("cm"));
}

} // namespace
