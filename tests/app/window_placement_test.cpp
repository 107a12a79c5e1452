// Where the windows stand: the output window's saved rectangle made fit for
// the screen, the output window owned by the main window, the start-up
// dialogs over the main window, and the fixed sizes of the main window and
// the Tip of the Day.

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <memory>

#include "CaseTable.h"
#include "DialogWatch.h"
#include "ShellFixture.h"
#include "app/OutputWindow.h"
#include "app/TipDialog.h"

using namespace SettingsKey;

namespace {

using CaseTable::PrintTo;

// The offscreen platform's one screen, which the expected rectangles below
// were worked out for.
const QRect Screen(0, 0, 800, 800);

struct PlacementCase {
    const char *name;
    int left, top, right, bottom; // as stored
    QRect placed;                 // the outer rectangle the window gets
};

class OutputPlacementTest : public UiFixture, public ::testing::WithParamInterface<PlacementCase> {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), Screen);
        const PlacementCase &c = GetParam();
        profile.writeInt(Section, OWX1, c.left);
        profile.writeInt(Section, OWY1, c.top);
        profile.writeInt(Section, OWX2, c.right);
        profile.writeInt(Section, OWY2, c.bottom);
        app->preferences().loadOutputWindow();
        owner = std::make_unique<QWidget>();
    }
    void TearDown() override
    {
        wnd.reset();
        owner.reset();
        UiFixture::TearDown();
    }

    // The four numbers the closing routine writes.
    std::array<int, 4> Stored()
    {
        app->preferences().saveOutputWindow();
        return {profile.readInt(Section, OWX1, -1), profile.readInt(Section, OWY1, -1),
                profile.readInt(Section, OWX2, -1), profile.readInt(Section, OWY2, -1)};
    }
    static std::array<int, 4> Sides(const QRect &r)
    {
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }

    std::unique_ptr<QWidget> owner;
    std::unique_ptr<OutputWindow> wnd;
};

TEST_P(OutputPlacementTest, WindowLiesOnTheScreenAndTheNumbersWrittenBackDescribeIt)
{
    const PlacementCase &c = GetParam();
    wnd = std::make_unique<OutputWindow>(app->preferences(), owner.get());
    EXPECT_EQ(wnd->frameGeometry(), c.placed);
    // Never shown: the numbers written back are still the window's.
    EXPECT_EQ(Stored(), Sides(c.placed));

    wnd->show();
    EXPECT_EQ(wnd->frameGeometry(), c.placed);
    EXPECT_TRUE(Screen.contains(wnd->frameGeometry()));
    wnd->hide();
    EXPECT_EQ(Stored(), Sides(c.placed));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputPlacementTest,
    ::testing::Values(
        // Right minus left overflows an int; inverted sides get 100 pixels
        // and the window is pushed back into the bottom right corner.
        PlacementCase{"SidesThatOverflow", 2000000000, 2000000000, -2000000000, -2000000000,
                      QRect(700, 700, 100, 100)},
        PlacementCase{"LargerThanTheScreen", 500, 100, 100000, 100000, QRect(0, 0, 800, 800)},
        PlacementCase{"LeftOfAndAboveTheScreen", -5000, -3000, -4600, -2700, QRect(0, 0, 400, 300)},
        PlacementCase{"PartlyOffTheRightEdge", 600, 100, 1000, 500, QRect(400, 100, 400, 400)},
        PlacementCase{"EmptyRectangle", 300, 300, 300, 300, QRect(300, 300, 100, 100)},
        PlacementCase{"OnTheScreenStaysAsItIs", 100, 120, 500, 420, QRect(100, 120, 400, 300)}),
    CaseTable::Name());

// The whole program: the output window as the Results page makes it, and
// the dialogs of start-up.
using ProgramWindowsTest = ShellFixture;

TEST_F(ProgramWindowsTest, OutputWindowIsOwnedByTheMainWindow)
{
    profile.writeInt(Section, OutputWindowKey, 1);
    Start();
    OutputWindow *wnd = OpenResults();
    ASSERT_NE(wnd, nullptr);
    ASSERT_TRUE(wnd->isVisible());
    ASSERT_NE(wnd->windowHandle(), nullptr);
    EXPECT_TRUE(wnd->isWindow());
    EXPECT_EQ(wnd->windowHandle()->transientParent(), frame->windowHandle());
    // X11 writes WM_TRANSIENT_FOR for the dialog kinds of window only, and
    // that is what keeps the window above its owner and minimises the two
    // together.
    EXPECT_EQ(wnd->windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = wnd->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(wnd->windowTitle(), QStringLiteral("Reefwick Output Window"));
}

TEST_F(ProgramWindowsTest, StartupDialogsStandOverTheMainWindowWhichStandsInTheMiddleOfTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    profile.writeInt(TipSection, TipStartUp, 0);
    WriteDataFile(QStringLiteral("tips.txt"), "Measure the tank on the inside.\r\n");
    WriteFile(QStringLiteral("broken.rwk"), "not a tank\r\n");

    struct Seen {
        QString what;
        QWidget *owner = nullptr;
        QWindow *transientParent = nullptr;
        QPoint centre;
        QRect main;
    };
    std::vector<Seen> seen;
    ExpectDialog tip(QStringLiteral("tipDialog"), [&](QDialog &dialog) {
        seen.push_back({dialog.objectName(), dialog.parentWidget(),
                        dialog.windowHandle() ? dialog.windowHandle()->transientParent() : nullptr,
                        dialog.frameGeometry().center(), app->mainWindow()->frameGeometry()});
    });
    // The double shows no window; its owner tells where Qt's box would go.
    desktop.onMessage = [&](const FakeDesktop::Message &message) {
        seen.push_back({message.text,
                        message.owner ? message.owner->window() : nullptr,
                        nullptr,
                        {},
                        app->mainWindow()->frameGeometry()});
    };
    Start({PathOf(QStringLiteral("broken.rwk"))});

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].what, QStringLiteral("Error opening file!"));
    EXPECT_EQ(seen[0].owner, frame);
    EXPECT_EQ(seen[1].what, QStringLiteral("tipDialog"));
    EXPECT_EQ(seen[1].owner, frame);
    EXPECT_EQ(seen[1].transientParent, frame->windowHandle());
    for (const Seen &s : seen) {
        // Placed by the program itself, so that its place is known before
        // any window manager has said where it put it.
        EXPECT_LE(std::abs(s.main.center().x() - screen.center().x()), 2) << s.what.toStdString();
        EXPECT_LE(std::abs(s.main.center().y() - screen.center().y()), 2) << s.what.toStdString();
    }
    // Qt keeps room for a frame the offscreen screen does not draw: up to
    // 10 pixels across and 40 down.
    const QPoint offset = seen[1].centre - seen[1].main.center();
    EXPECT_LE(std::abs(offset.x()), 10);
    EXPECT_LE(std::abs(offset.y()), 40);
}

TEST_F(ProgramWindowsTest, MainWindowStaysFixedInSizeWithoutAMaximiseBoxWhenATankOpens)
{
    Start();
    form->newTank();
    ASSERT_TRUE(form->isSheetShown());
    EXPECT_EQ(frame->minimumSize(), frame->size());
    EXPECT_EQ(frame->maximumSize(), frame->size());
    const Qt::WindowFlags flags = frame->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
}

using TipPlacementTest = UiFixture;

TEST_F(TipPlacementTest, TipOfTheDayHasOneFixedSizeWhateverTheTip)
{
    // The longest tip shipped is 177 characters; this one is longer.
    const QByteArray longTip(260, 'w');
    WriteDataFile(QStringLiteral("tips.txt"), "Short.\r\n" + longTip + "\r\n");
    QWidget owner;
    TipDialog dialog(app->preferences(), desktop, &owner);
    dialog.show();
    const QSize size = dialog.size();
    EXPECT_EQ(dialog.minimumSize(), size);
    EXPECT_EQ(dialog.maximumSize(), size);
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    dialog.showNextTip();
    ASSERT_EQ(dialog.tipText(), longTip.toStdString() + "\n");
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.size(), size);
}

} // namespace
