// The main frame: menus and keys, the Help menu's completion, closing, the
// web commands and the window's fixed size.

#include <QApplication>
#include <QMenuBar>
#include <QPointer>

#include "ShellFixture.h"

namespace {
// Runs the started program through its main frame and checks what comes out at the edges: menu
// captions, messages asked, addresses opened, settings stored. Menus are never popped up; emitting
// aboutToShow stands for opening one, which is when the frame completes the Help menu and
// refreshes its check mark. Questions take their replies from desktop.answers, so a test queues
// the reply before the action that asks. Messages and opened addresses pile up in the desktop
// object unless a test clears them.
class MainFrameTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        Start();
    }

    // Separators become "-", so a single list comparison covers captions, their order and their
    // grouping.
    static QStringList Captions(const QMenu *menu)
    {
        QStringList captions;
        for (const QAction *action : menu->actions())
            captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return captions;
    }
};

TEST_F(MainFrameTest, MenusCarryTheirCaptionsAndKeys)
{
    QStringList bar;
    for (const QAction *menu : frame->menuBar()->actions())
        bar << menu->text();
    EXPECT_EQ(bar, (QStringList{"&File", "&Settings", "&Tools", "&Help"}));
    EXPECT_EQ(Captions(frame->toolsMenu()),
              (QStringList{"&Wall Strength...", "W&ater...", "&Floor Load...", "&Log..."}));
    EXPECT_EQ(Captions(frame->fileMenu()), (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S",
                                                        "Save &As...", "&Close", "-", "E&xit"}));
    EXPECT_EQ(Captions(frame->settingsMenu()),
              (QStringList{"&Units...", "Output &Font...", "-", "&Floating Output Window"}));
    const QMenu *web = frame->findChild<QMenu *>(QStringLiteral("menuWeb"));
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(Captions(web), (QStringList{"&Reefwick Home Page", "&Marrowdale Software"}));

    const struct {
        const char *action;
        QKeySequence key;
    } keys[] = {
        {"actFileNew", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"actFileOpen", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"actFileSave", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"actFileClose", QKeySequence(Qt::CTRL | Qt::Key_F4)},
        {"actAppExit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"actHelp", QKeySequence(Qt::Key_F1)},
        {"actContextHelp", QKeySequence(Qt::SHIFT | Qt::Key_F1)},
    };
    for (const auto &key : keys) {
        const QAction *action = frame->findChild<QAction *>(QLatin1String(key.action));
        ASSERT_NE(action, nullptr) << key.action;
        EXPECT_EQ(action->shortcut(), key.key) << key.action;
    }
}

// The desktop's quit key, from a field of the sheet: File > Exit, with its
// save question.
TEST_F(MainFrameTest, CtrlQLeavesAsFileExitDoes)
{
    form->newTank();
    ASSERT_TRUE(form->sheet()->setActivePage(1));
    frame->activateWindow();
    // Qt matches a window's shortcuts only while that window is active, so Ctrl+Q sent earlier
    // could go unnoticed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QWidget *field = form->sheet()->findChild<QWidget *>(QStringLiteral("editLength"));
    ASSERT_NE(field, nullptr);
    field->setFocus(Qt::TabFocusReason);
    // Leaves the field with focus and a fresh edit, so the quit key has to work from inside an
    // editor.
    QTest::keyClicks(field, QStringLiteral("3"));

    // Queued first because the question is asked and answered inside the keyClick call.
    desktop.answers.push_back(Desktop::Answer::Cancel);
    QTest::keyClick(field, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(desktop.MessageTexts(), QStringList{"Save changes to Untitled?"});
    EXPECT_TRUE(frame->isVisible());

    desktop.answers.push_back(Desktop::Answer::No);
    QTest::keyClick(field, Qt::Key_Q, Qt::ControlModifier);
    // The list still holds the cancelled question, so 2 means that the second Ctrl+Q asked exactly
    // once more.
    EXPECT_EQ(desktop.MessageTexts().size(), 2);
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(MainFrameTest, HelpMenuHoldsTheTipFirstFromTheStartAndOpeningChangesNothing)
{
    const QStringList captions{"Ti&p of the Day...",     "-", "&Help Topics",      "-",
                               "Marrowdale on the &Web", "-", "&About Reefwick..."};
    EXPECT_EQ(Captions(frame->helpMenu()), captions);
    for (QMenu *menu : {frame->fileMenu(), frame->helpMenu(), frame->settingsMenu(), frame->toolsMenu()})
        emit menu->aboutToShow();
    EXPECT_EQ(Captions(frame->helpMenu()), captions);
    EXPECT_EQ(frame->findChildren<QMenu *>(QStringLiteral("menuHelp")).size(), 1);
}

// The tools follow the form's sheet at once, with no menu opened.
TEST_F(MainFrameTest, ToolsFollowTheSheetWithoutAMenuOpening)
{
    QAction *water = frame->findChild<QAction *>(QStringLiteral("actWater"));
    ASSERT_NE(water, nullptr);
    EXPECT_FALSE(water->isEnabled());
    form->newTank();
    EXPECT_TRUE(water->isEnabled());
    form->closeTank();
    EXPECT_FALSE(water->isEnabled());
}

TEST_F(MainFrameTest, ClosingAskedTheFormAndStoresTheOutputWindowSettingsWhateverTheAnswer)
{
    form->newTank();
    app->document().setModified(true);
    app->preferences().setOutputWindowWanted(true);
    desktop.answers.push_back(Desktop::Answer::Cancel);
    // QWidget::close() returns false when the close event is refused, here because of the Cancel
    // reply.
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(desktop.MessageTexts(), QStringList{"Save changes to Untitled?"});
    // The setting is written even though closing was cancelled. The default of -1 tells a missing
    // entry from a stored 0.
    EXPECT_EQ(profile.readInt(SettingsKey::Section, SettingsKey::OutputWindowKey, -1), 1);

    // Flipping the wish makes the second close store a different value, so the 0 below cannot be
    // left over from the first.
    app->preferences().setOutputWindowWanted(false);
    desktop.answers.push_back(Desktop::Answer::No);
    EXPECT_TRUE(frame->close());
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(profile.readInt(SettingsKey::Section, SettingsKey::OutputWindowKey, -1), 0);
    EXPECT_EQ(profile.readInt("Settings", "OWY1", -1), 100);
}

TEST_F(MainFrameTest, TheApplicationTakesEveryWindowItMadeWithIt)
{
    app->preferences().setOutputWindowWanted(true);
    // QPointer turns null when its object is destroyed, so it can be tested after the reset, where
    // frame and form must no longer be used.
    QPointer<OutputWindow> output = OpenResults();
    ASSERT_NE(output, nullptr);
    ASSERT_TRUE(output->isVisible());
    QPointer<MainWindow> mainFrame = frame;
    QPointer<TankSheet> sheet = form->sheet();
    app.reset();
    EXPECT_TRUE(mainFrame.isNull());
    EXPECT_TRUE(sheet.isNull());
    EXPECT_TRUE(output.isNull());
    // Also catches top-level windows that none of the three pointers follows.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST_F(MainFrameTest, WebCommandsOpenOnlyWebAddresses)
{
    // An absent setting and an empty one differ: the first opens the default address, the second
    // opens nothing.
    const struct {
        const char *name;
        const char *stored; // nullptr: the setting is absent
        const char *opened; // nullptr: nothing is opened
    } rows[] = {
        {"DefaultAddress", nullptr, "https://marrowdale.example/"},
        {"StoredHttp", "http://reef.example/tanks", "http://reef.example/tanks"},
        {"SchemeInCapitals", "HTTPS://reef.example/", "https://reef.example/"},
        {"LocalFile", "file:///etc/passwd", nullptr},
        {"Program", "/usr/bin/xterm", nullptr},
        {"Script", "javascript:alert(1)", nullptr},
        {"OtherScheme", "ftp://reef.example/", nullptr},
        {"NoHost", "https://", nullptr},
        {"Empty", "", nullptr},
    };
    for (const auto &row : rows) {
        // Each row counts from zero, so an address opened by an earlier row cannot satisfy this
        // one.
        desktop.openedUrls.clear();
        if (row.stored)
            profile.writeString(SettingsKey::Section, SettingsKey::MakerWebPage, row.stored);
        else
            profile.Remove(SettingsKey::Section, SettingsKey::MakerWebPage);
        // The setting is changed after the program has started, so the command must read it at the
        // time of the call.
        frame->openMakerWebPage();
        if (row.opened) {
            ASSERT_EQ(desktop.openedUrls.size(), 1u) << row.name;
            EXPECT_EQ(desktop.openedUrls.front(), QUrl(QString::fromLatin1(row.opened))) << row.name;
        } else {
            EXPECT_TRUE(desktop.openedUrls.empty()) << row.name;
        }
    }
    frame->openProductWebPage();
    // The last row opened nothing, so the one address here comes from this call, made while the
    // other page's setting is stored as empty.
    ASSERT_EQ(desktop.openedUrls.size(), 1u);
    EXPECT_EQ(desktop.openedUrls.front(), QUrl(QStringLiteral("https://marrowdale.example/reefwick/")));
}

TEST_F(MainFrameTest, WindowHasAFixedSizeAndNoMaximiseButton)
{
    // Equal minimum and maximum sizes are what keep a Qt window from being resized.
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
    EXPECT_EQ(frame->size(), frame->minimumSize());
    EXPECT_FALSE(frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(frame->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // The form fills the client area exactly.
    EXPECT_EQ(form->size(), form->sizeHint());
}

TEST_F(MainFrameTest, FloatingOutputWindowEntryTogglesTheWishAndShowsItsCheckMark)
{
    QAction *toggle = frame->toggleOutputAction();
    EXPECT_FALSE(toggle->isChecked());
    toggle->trigger();
    EXPECT_TRUE(app->preferences().outputWindowWanted());
    EXPECT_TRUE(toggle->isChecked());
    // Turned off elsewhere (the output window's close box): the check mark
    // follows, with no menu opened.
    app->toggleOutputWindow();
    EXPECT_FALSE(toggle->isChecked());
    // Nothing is stored until the program closes.
    EXPECT_FALSE(profile.Has(SettingsKey::Section, SettingsKey::OutputWindowKey));
}
} // namespace
