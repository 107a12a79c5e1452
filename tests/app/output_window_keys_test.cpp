// The keys that close a tank, and the page keys right after start-up.

#include <QApplication>
#include <QTest>

#include "ShellFixture.h"

namespace {

// Runs once per key in the Keys table. MenuShowsCtrlF4 reuses the fixture through TEST_F, which
// supplies no parameter, so it must not call GetParam().
class CloseKeyTest : public ShellFixture, public ::testing::WithParamInterface<QKeyCombination> {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        Start();
        frame->activateWindow();
        // Shortcuts fire only in the active window, so the key would be lost without this wait. A
        // fatal failure here also skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
};

TEST_P(CloseKeyTest, KeyClosesTheOpenTank)
{
    form->newTank();
    // Checked first, so that the false after the key can only come from the key.
    ASSERT_TRUE(form->isSheetShown());
    QTest::keyClick(frame, GetParam().key(), GetParam().keyboardModifiers());
    EXPECT_FALSE(form->isSheetShown());
    EXPECT_EQ(Caption(), QStringLiteral("Reefwick"));
}

INSTANTIATE_TEST_SUITE_P(Keys, CloseKeyTest,
                         ::testing::Values(QKeyCombination(Qt::ControlModifier, Qt::Key_F4),
                                           QKeyCombination(Qt::ControlModifier, Qt::Key_W)),
                         [](const auto &info) {
                             // GoogleTest needs unique names here: a third key that isn't F4 would
                             // also be called CtrlW and clash.
                             return info.param.key() == Qt::Key_F4 ? "CtrlF4" : "CtrlW";
                         });

TEST_F(CloseKeyTest, MenuShowsCtrlF4)
{
    const QAction *close = frame->findChild<QAction *>(QStringLiteral("actFileClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("&Close"));
    ASSERT_FALSE(close->shortcuts().isEmpty());
    // The menu writes the first key beside the caption.
    EXPECT_EQ(close->shortcuts().constFirst(), QKeySequence(Qt::CTRL | Qt::Key_F4));
    EXPECT_TRUE(close->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)));
    // contains() takes a non-const pointer; the cast serves only to compare addresses.
    EXPECT_TRUE(frame->fileMenu()->actions().contains(const_cast<QAction *>(close)));
}

using StartupKeysTest = ShellFixture;

TEST_F(StartupKeysTest, CtrlPageDownSwitchesPagesRightAfterATankIsOpenedAtStartUp)
{
    const QString tank = WriteTank(QStringLiteral("tank.rwk"), SampleTank());
    Start({tank});
    ASSERT_TRUE(form->isSheetShown());
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    // Keys go where the focus is, as the window system delivers them.
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "nothing in the window has the focus";
    QTest::keyClick(focus, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(form->sheet()->activeIndex(), 1);
    // The focus is asked for again because switching pages may have moved it to another widget.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(form->sheet()->activeIndex(), 0);
}

} // namespace
