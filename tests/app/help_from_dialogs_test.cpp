// Help asked for from a modal dialog: the help window must take clicks and
// keys while the dialog is up (a window the dialog blocks takes neither),
// stand beside the dialog rather than under it, and stay open once the
// dialog has gone. And once a menu, a dialog or the help window has closed,
// the keyboard focus is back on the control that had it.

#include <QDialog>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <functional>
#include <vector>

#include "CaseTable.h"
#include "DialogWatch.h"
#include "ShellFixture.h"
#include "app/HelpWindow.h"

namespace {

using CaseTable::PrintTo;

class HelpFromDialogTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // As main() wires the real Desktop: one help window, made when help
        // is first asked for.
        desktop.onHelp = [this](int contextId) {
            if (!help)
                help = std::make_unique<HelpWindow>(desktop);
            help->showTopic(contextId);
        };
        Start();
        frame->activateWindow();
        ASSERT_TRUE(BecomesActive(frame));
    }

    void TearDown() override
    {
        help.reset();
        ShellFixture::TearDown();
    }

    QString Shown() const { return help->browser()->source().fileName(); }

    // Qt's own wait takes a dialog for active while the window it stands
    // over still is; the keys go where QApplication sends them.
    static bool BecomesActive(QWidget *window, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, timeoutMs);
    }

    std::unique_ptr<HelpWindow> help;
};

struct DialogCase {
    const char *name;
    const char *title;
    std::function<void(ShellFixture &, MainWindow &)> open;
    const char *topic; // the page F1 opens
};

class HelpFromDialogCases : public HelpFromDialogTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(HelpFromDialogCases, HelpCanBeUsedWhileTheDialogIsUpAndStandsBesideIt)
{
    const DialogCase &c = GetParam();
    // Help was read before, at the Substrate page, and closed.
    desktop.showHelpTopic(HelpTopic::Substrate);
    ASSERT_TRUE(help && help->isVisible());
    ASSERT_TRUE(BecomesActive(help.get()));
    help->close();
    // Closing it gives the main window back the focus, before the dialog.
    ASSERT_TRUE(BecomesActive(frame));
    form->newTank();

    bool handled = false;
    {
        ExpectDialog expected(QString::fromLatin1(c.title), [&](QDialog &dialog) {
            ASSERT_TRUE(BecomesActive(&dialog));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            ASSERT_TRUE(help->isVisible());
            EXPECT_EQ(Shown(), QString::fromLatin1(c.topic));

            // Usable: it becomes the active window, and a key that reaches
            // it through the window system (its Back key) works.
            EXPECT_TRUE(BecomesActive(help.get(), 2000)) << "the dialog blocks the help window";
            const QKeyCombination back = QKeySequence::keyBindings(QKeySequence::Back).constFirst()[0];
            QTest::keyClick(help->windowHandle(), back.key(), back.keyboardModifiers());
            EXPECT_EQ(Shown(), QStringLiteral("substrate.html")) << "the key did not reach the help window";

            // Beside the dialog, clear of it, made smaller where the screen
            // holds it on no side (from the size it was made with).
            const QRect area = dialog.screen()->availableGeometry();
            const QSize frame = help->frameGeometry().size() - help->size() + QSize(640, 560);
            EXPECT_EQ(help->frameGeometry(), HelpWindow::placeBeside(dialog.frameGeometry(), frame, area));
            handled = true;
        });
        c.open(*this, *frame);
    }
    EXPECT_TRUE(handled);
    // The dialog has gone; the help stays open, a window of its own.
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->parentWidget(), nullptr);
    EXPECT_TRUE(desktop.messages.empty()) << desktop.MessageTexts().join('|').toStdString();
}

const DialogCase DialogCases[] = {
    {"WallStrength", "Wall Strength", [](ShellFixture &, MainWindow &frame) { frame.showWallStrength(); },
     "wall-strength.html"},
    {"Water", "Water", [](ShellFixture &, MainWindow &frame) { frame.showWater(); }, "water.html"},
    {"FloorLoad", "Floor Load", [](ShellFixture &, MainWindow &frame) { frame.showFloorLoad(); },
     "floor-load.html"},
    {"Units", "Select Units", [](ShellFixture &, MainWindow &frame) { frame.chooseUnits(); }, "units.html"},
    {"TipOfTheDay", "Tip of the Day",
     [](ShellFixture &, MainWindow &frame) {
         frame.findChild<QAction *>(QStringLiteral("actTipOfTheDay"))->trigger();
     },
     "contents.html"},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, HelpFromDialogCases, ::testing::ValuesIn(DialogCases), CaseTable::Name());

// The rule of the place, worked out by hand for a help window of 640 by 560
// and 8 pixels from the dialog's edge, on a screen of 1920 by 1080 unless
// the row says otherwise.
TEST(HelpWindowPlace, BesideTheDialogClearOfIt)
{
    const QRect wide(0, 0, 1920, 1080);
    const QSize help(640, 560);
    const struct {
        const char *name;
        QRect screen, dialog, place;
    } rows[] = {
        // 400 + 600 + 8 = 1008, and 1008 + 640 <= 1920.
        {"RightOfTheDialog", wide, QRect(400, 300, 600, 400), QRect(1008, 300, 640, 560)},
        // 1200 + 600 + 8 + 640 > 1920; 1200 - 8 - 640 = 552.
        {"LeftWhenTheRightIsShort", wide, QRect(1200, 300, 600, 400), QRect(552, 300, 640, 560)},
        // A dialog low on the screen: the top is raised to 1080 - 560.
        {"KeptOnTheScreen", wide, QRect(400, 700, 600, 300), QRect(1008, 520, 640, 560)},
        // Neither side holds it (392 and 192 pixels): below, 100 + 300 + 8,
        // from the dialog's left edge; else above, 600 - 8 - 560.
        {"BelowAWideDialog", wide, QRect(200, 100, 1320, 300), QRect(200, 408, 640, 560)},
        {"AboveAWideDialogLowDown", wide, QRect(200, 600, 1320, 300), QRect(200, 32, 640, 560)},
        // A centred dialog of 601 by 257 on 1280 by 1024: no side holds 640
        // by 560 (342, 321, 415 and 336 pixels of room); below gives the
        // most, 640 by 1024 - 609.
        {"MadeSmallerWhereNoSideHoldsIt", QRect(0, 0, 1280, 1024), QRect(329, 344, 601, 257),
         QRect(329, 609, 640, 415)},
        // No side holds even 320 by 240: the screen's edge on the side with
        // more room, the right (200 pixels against 200) or the left (250
        // against 150).
        {"EdgeOfTheWiderRight", wide, QRect(200, 100, 1520, 900), QRect(1280, 100, 640, 560)},
        {"EdgeOfTheWiderLeft", wide, QRect(250, 100, 1520, 900), QRect(0, 100, 640, 560)},
    };
    for (const auto &row : rows)
        EXPECT_EQ(HelpWindow::placeBeside(row.dialog, help, row.screen), row.place) << row.name;
}

// The user's keys, each to the window that has the keyboard: the menu that
// is open, else the control with the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no window has the keyboard";
    QTest::keyClick(target, key, modifiers);
}

// The keys open the help window, which is then closed with Esc. (After a
// dialog, or a menu closed with a second Esc, Qt puts the focus back by
// itself.)
struct FocusCase {
    const char *name;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
};

class FocusComesBackTest : public HelpFromDialogTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusComesBackTest, SheetKeysWorkAgainAfterwards)
{
    const FocusCase &c = GetParam();
    form->newTank();
    ASSERT_TRUE(form->sheet()->setActivePage(1));
    QWidget *field = form->sheet()->findChild<QWidget *>(QStringLiteral("editLength"));
    ASSERT_NE(field, nullptr);
    field->setFocus(Qt::TabFocusReason);

    for (const auto &[key, modifiers] : c.keys)
        Press(key, modifiers);
    ASSERT_TRUE(help && help->isVisible());
    ASSERT_TRUE(BecomesActive(help.get()));
    Press(Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());

    // The help window is a window of its own, which a window manager need
    // not hand back to the main window: the program brings it back.
    ASSERT_TRUE(BecomesActive(frame, 2000));
    EXPECT_EQ(QApplication::focusWidget(), field);
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(form->sheet()->activeIndex(), 2) << "Ctrl+Page Down did not reach the sheet";
    EXPECT_TRUE(desktop.messages.empty()) << desktop.MessageTexts().join('|').toStdString();
}

using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
const FocusCase FocusCases[] = {
    // Esc in a menu leaves its title highlighted in the menu bar, which
    // then holds the focus; F1 there opens the help.
    {"MenuTitleThenHelp", Keys{{Qt::Key_F, Qt::AltModifier}, {Qt::Key_Escape, {}}, {Qt::Key_F1, {}}}},
    {"HelpFromTheField", Keys{{Qt::Key_F1, {}}}},
};

INSTANTIATE_TEST_SUITE_P(Sequences, FocusComesBackTest, ::testing::ValuesIn(FocusCases), CaseTable::Name());

} // namespace
