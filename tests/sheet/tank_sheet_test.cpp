#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <QWindow>
#include <functional>

#include "CaseTable.h"
#include "PagesFixture.h"
#include "sheet/ResultsPage.h"
#include "storage/QuickPick.h"

namespace {

using CaseTable::PrintTo;

class SheetTest : public PagesFixture {
public:
    QTabWidget *Tabs() const { return sheet->findChild<QTabWidget *>(QStringLiteral("sheetTabs")); }
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) const
    {
        QTest::keyClick(sheet->page(sheet->activeIndex()), key, modifiers);
    }
};

TEST_F(SheetTest, ShowsFiveTabsAndCreatesOnlyTheFirstPage)
{
    MakeSheet();
    QStringList labels;
    for (int i = 0; i < Tabs()->count(); ++i)
        labels << Tabs()->tabText(i);
    EXPECT_EQ(labels, (QStringList{"1. Type/Material", "2. Geometry", "3. Substrate", "4. Temperature",
                                   "5. Results"}));
    EXPECT_EQ(sheet->activeIndex(), 0);
    for (int i = 0; i < TankSheet::PageCount; ++i)
        EXPECT_EQ(sheet->page(i)->isInitialized(), i == 0) << i;
}

struct ButtonCase {
    const char *name;
    int from;
    const char *button;
    int to;
};

class SheetButtonTest : public SheetTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SheetButtonTest, GoesToItsFixedPosition)
{
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(GetParam().from));
    Click(GetParam().from, GetParam().button);
    EXPECT_EQ(sheet->activeIndex(), GetParam().to);
    EXPECT_EQ(Tabs()->currentIndex(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Pages, SheetButtonTest,
                         ::testing::Values(ButtonCase{"TypeNext", 0, "btnNext", 1},
                                           ButtonCase{"GeometryNext", 1, "btnNext", 2},
                                           ButtonCase{"GeometryPrev", 1, "btnPrev", 0},
                                           ButtonCase{"SubstrateNext", 2, "btnNext", 3},
                                           ButtonCase{"SubstratePrev", 2, "btnPrev", 1},
                                           ButtonCase{"TemperatureNext", 3, "btnNext", 4},
                                           ButtonCase{"TemperaturePrev", 3, "btnPrev", 2}),
                         CaseTable::Name());

TEST_F(SheetTest, TypePagePrevIsDisabled)
{
    MakeSheet();
    auto *prev = Find<QPushButton>(0, "btnPrev");
    EXPECT_EQ(prev->text().toStdString(), "<< &Prev");
    EXPECT_FALSE(prev->isEnabled());
    Click(0, "btnPrev");
    EXPECT_EQ(sheet->activeIndex(), 0);
}

// Every way of leaving the Geometry page, and where it leads.
struct SwitchCase {
    const char *name;
    std::function<void(SheetTest &)> act;
    int to;
};

class SheetSwitchTest : public SheetTest, public ::testing::WithParamInterface<SwitchCase> {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        MakeSheet();
        showSheet();
        ASSERT_TRUE(sheet->setActivePage(1));
    }
};

TEST_P(SheetSwitchTest, LeavesAReadablePage)
{
    Type(1, "editLength", QStringLiteral("36"));
    GetParam().act(*this);
    EXPECT_EQ(sheet->activeIndex(), GetParam().to);
    EXPECT_EQ(Tabs()->currentIndex(), GetParam().to);
    EXPECT_EQ(Tabs()->currentWidget(), sheet->page(GetParam().to));
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_P(SheetSwitchTest, StaysOnAPageThatFailsToRead)
{
    Type(1, "editLength", QStringLiteral("12x"));
    // The message is about the page in front: the tabs have not moved away
    // from it to be put back afterwards.
    QList<int> shownBehindMessage;
    desktop.onMessage = [&](const auto &) {
        shownBehindMessage << Tabs()->currentIndex() << Tabs()->indexOf(Tabs()->currentWidget());
    };
    GetParam().act(*this);
    EXPECT_EQ(desktop.MessageTexts(), QStringList{"Please enter a number."});
    EXPECT_EQ(shownBehindMessage, (QList<int>{1, 1}));
    EXPECT_EQ(sheet->activeIndex(), 1);
    EXPECT_EQ(Tabs()->currentIndex(), 1);
    EXPECT_EQ(Tabs()->currentWidget(), sheet->geometryPage());
    auto *length = Find<QLineEdit>(1, "editLength");
    EXPECT_TRUE(length->hasFocus());
    EXPECT_EQ(length->selectedText().toStdString(), "12x");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SheetSwitchTest,
    ::testing::Values(
        SwitchCase{"TabClick",
                   [](SheetTest &t) {
                       auto *bar = t.sheet->findChild<QTabBar *>();
                       QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
                   },
                   3},
        SwitchCase{"CtrlTab", [](SheetTest &t) { t.PressKey(Qt::Key_Tab, Qt::ControlModifier); }, 2},
        SwitchCase{"CtrlShiftTab",
                   [](SheetTest &t) { t.PressKey(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); },
                   0},
        SwitchCase{"CtrlPageDown", [](SheetTest &t) { t.PressKey(Qt::Key_PageDown, Qt::ControlModifier); },
                   2},
        SwitchCase{"CtrlPageUp", [](SheetTest &t) { t.PressKey(Qt::Key_PageUp, Qt::ControlModifier); }, 0},
        SwitchCase{"CtrlPageDownInAField",
                   [](SheetTest &t) {
                       QTest::keyClick(t.Find<QLineEdit>(1, "editHeight"), Qt::Key_PageDown,
                                       Qt::ControlModifier);
                   },
                   2},
        SwitchCase{"ArrowKeyOnTheTabBar",
                   [](SheetTest &t) { QTest::keyClick(t.sheet->findChild<QTabBar *>(), Qt::Key_Right); }, 2},
        SwitchCase{"NextButton",
                   [](SheetTest &t) { QTest::mouseClick(t.Find<QPushButton>(1, "btnNext"), Qt::LeftButton); },
                   2}),
    CaseTable::Name());

TEST_F(SheetTest, KeyboardSwitchingWrapsAround)
{
    MakeSheet();
    showSheet();
    PressKey(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(sheet->activeIndex(), 4);
    PressKey(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(sheet->activeIndex(), 0);
}

// A message box over a page and the floating output window are windows of
// their own: their keys never turn the sheet's pages (nor read the page the
// message is about).
TEST_F(SheetTest, KeysInAWindowOwnedByAPageLeaveThePageAlone)
{
    MakeSheet();
    showSheet();
    // Shortcuts fire in the active window only: each window is made active
    // before its keys, and the sheet's own window shows that they fire.
    const auto pressInActive = [](QWidget *window) {
        window->show();
        // The offscreen platform takes a window that shares its owner's
        // activation for active at once; it is made the active one by hand.
        QApplication::setActiveWindow(window);
        EXPECT_EQ(QApplication::activeWindow(), window) << window->metaObject()->className();
        QTest::keyClick(window, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_PageDown, Qt::ControlModifier);
    };
    ASSERT_TRUE(sheet->setActivePage(1));
    pressInActive(sheet.get());
    EXPECT_EQ(sheet->activeIndex(), 3);

    ASSERT_TRUE(sheet->setActivePage(4));
    ASSERT_TRUE(sheet->setActivePage(1));
    Type(1, "editLength", QStringLiteral("12x"));
    // A message box over the page, with its button to take the keyboard.
    QDialog message(sheet->geometryPage());
    new QPushButton(QStringLiteral("OK"), &message);
    for (QWidget *window : {static_cast<QWidget *>(&message), static_cast<QWidget *>(host.view.data())}) {
        ASSERT_NE(window, nullptr);
        pressInActive(window);
        EXPECT_EQ(sheet->activeIndex(), 1) << window->metaObject()->className();
        EXPECT_EQ(desktop.MessageTexts(), QStringList{}) << window->metaObject()->className();
    }
}

// A page never shown holds nothing of the user's: its commit leaves the
// document as it is, and says nothing.
TEST_F(SheetTest, PageNeverShownLeavesTheDocumentAloneSilently)
{
    EditTank([&](Tank &tank) { tank.length = 1.0; });
    MakeSheet();
    EditTank([&](Tank &tank) { tank.length = 2.0; });
    EXPECT_TRUE(sheet->commitPages());
    EXPECT_EQ(host.document().tank().length, 2.0);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(text(1, "editLength").isEmpty());
}

TEST_F(SheetTest, FailedReadDuringCommitStillCommitsEveryPage)
{
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(3));
    Type(3, "editAir", QStringLiteral("50"));
    ASSERT_TRUE(sheet->setActivePage(1));
    Type(1, "editHeight", QStringLiteral("30"));
    Type(1, "editLength", QStringLiteral("12x"));

    sheet->commitPages();

    EXPECT_EQ(desktop.MessageTexts(), QStringList{"Please enter a number."});
    // Height comes before length in the page's fields, so it was read.
    EXPECT_NEAR(host.document().tank().height, 0.762, 1e-9);
    EXPECT_EQ(host.document().tank().length, 0.0);
    EXPECT_DOUBLE_EQ(host.document().tank().airTemp, 10.0);
}

TEST_F(SheetTest, LoadShowsNewValuesOnShownPagesAtOnceAndOnOthersWhenShown)
{
    setUnits(Meters, Fahrenheit);
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    ASSERT_TRUE(sheet->setActivePage(0));
    EXPECT_EQ(text(1, "editLength").toStdString(), "0");

    EditTank([&](Tank &tank) {
        tank.length = 1.5;
        tank.substrateDepth = 0.05;
    });
    sheet->loadAllPages();
    EXPECT_EQ(text(1, "editLength").toStdString(), "1.5");
    EXPECT_TRUE(text(2, "editDepth").isEmpty());
    ASSERT_TRUE(sheet->setActivePage(2));
    EXPECT_EQ(text(2, "editDepth").toStdString(), "0.05");
}

TEST_F(SheetTest, PagesOwnWritesAreNotEdits)
{
    MakeSheet();
    for (int page = 0; page < 4; ++page)
        ASSERT_TRUE(sheet->setActivePage(page));
    sheet->loadAllPages();
    setUnits(0, 0);
    sheet->commitPages();
    ASSERT_TRUE(sheet->setActivePage(1));
    EXPECT_FALSE(host.document().isModified());
    EXPECT_TRUE(desktop.messages.empty());
}

struct EditCase {
    const char *name;
    int page;
    const char *edit;
};

class SheetEditTest : public SheetTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(SheetEditTest, TypingMarksTheTankModified)
{
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(GetParam().page));
    QTest::keyClicks(Find<QLineEdit>(GetParam().page, GetParam().edit), QStringLiteral("1"));
    EXPECT_TRUE(host.document().isModified());
}

INSTANTIATE_TEST_SUITE_P(Edits, SheetEditTest,
                         ::testing::Values(EditCase{"Length", 1, "editLength"},
                                           EditCase{"Width", 1, "editWidth"},
                                           EditCase{"Height", 1, "editHeight"},
                                           EditCase{"Wall", 1, "editWall"}, EditCase{"Depth", 2, "editDepth"},
                                           EditCase{"Air", 3, "editAir"}, EditCase{"Water", 3, "editWater"}),
                         CaseTable::Name());

TEST_F(SheetTest, ArrivingOnAPageFocusesNoField)
{
    MakeSheet();
    showSheet();
    ASSERT_TRUE(sheet->setActivePage(2));
    Click(2, "btnNext"); // the click gives the button the focus
    ASSERT_EQ(sheet->activeIndex(), 3);
    EXPECT_EQ(Hint(3), "") << "a field given the focus would show its hint";
    EXPECT_TRUE(sheet->findChild<QTabBar *>()->hasFocus());
}

TEST_F(SheetTest, ClosingReadsNoPage)
{
    MakeSheet();
    showSheet();
    ASSERT_TRUE(sheet->setActivePage(2));
    auto *depth = Find<QLineEdit>(2, "editDepth");
    depth->setFocus();
    depth->setText(QStringLiteral("abc"));
    sheet.reset();
    EXPECT_TRUE(desktop.messages.empty());
}

// Keys as the desktop delivers them: through the window, shortcuts first,
// then the focused control. A field or the quick-pick list given the key
// first would type the letter, search its entries or take the next entry
// (and fill the tank from it).
struct WindowKeyCase {
    const char *name;
    const char *from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int to;
    const char *focus; // null: the tab bar
};

class SheetWindowKeyTest : public SheetTest, public ::testing::WithParamInterface<WindowKeyCase> {};

TEST_P(SheetWindowKeyTest, ReachesTheSheetBeforeTheFocusedControl)
{
    const WindowKeyCase &c = GetParam();
    QuickPick pick;
    ASSERT_TRUE(pick.set(2, "Rimless", 0.5, 0.25, 0.6, 0.01));
    AppendQuickPick(pick);
    MakeSheet();
    showSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    Type(1, "editLength", QStringLiteral("36"));
    auto *list = Find<QComboBox>(1, "quickPick");
    ASSERT_EQ(list->currentIndex(), 0);
    Find<QWidget>(1, c.from)->setFocus(Qt::TabFocusReason);

    QTest::keyClick(sheet->windowHandle(), c.key, c.modifiers);

    EXPECT_EQ(sheet->activeIndex(), c.to);
    EXPECT_EQ(Tabs()->currentIndex(), c.to);
    QWidget *focus = c.focus ? Find<QWidget>(1, c.focus) : sheet->findChild<QTabBar *>();
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_EQ(text(1, "editLength").toStdString(), "36");
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(codeOf(host.document().tank().shape), 0) << "no quick pick was taken";
    EXPECT_TRUE(desktop.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, SheetWindowKeyTest,
                         ::testing::Values(WindowKeyCase{"CtrlPageDownFromTheQuickPickList", "quickPick",
                                                         Qt::Key_PageDown, Qt::ControlModifier, 2, nullptr},
                                           WindowKeyCase{"CtrlShiftTabFromAField", "editLength",
                                                         Qt::Key_Backtab,
                                                         Qt::ControlModifier | Qt::ShiftModifier, 0, nullptr},
                                           WindowKeyCase{"LabelMnemonicFromAField", "editLength", Qt::Key_T,
                                                         Qt::AltModifier, 1, "editWall"},
                                           WindowKeyCase{"ButtonMnemonicFromAField", "editLength", Qt::Key_N,
                                                         Qt::AltModifier, 2, nullptr},
                                           WindowKeyCase{"RadioMnemonicFromTheQuickPickList", "quickPick",
                                                         Qt::Key_R, Qt::AltModifier, 1, "radioRectangular"}),
                         CaseTable::Name());

TEST_F(SheetTest, WheelOverTheTabsTurnsNoPage)
{
    MakeSheet();
    showSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    auto *bar = sheet->findChild<QTabBar *>();
    const QPointF at = bar->tabRect(1).center();
    for (int delta : {-120, 120}) {
        QWheelEvent wheel(at, bar->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
        EXPECT_EQ(sheet->activeIndex(), 1) << delta;
        EXPECT_EQ(Tabs()->currentIndex(), 1) << delta;
    }
}

// An assistive tool presses a page tab through the tab bar's accessible
// interface, past the clicks and keys the sheet hears: the page being left
// is asked all the same.
TEST_F(SheetTest, TabPressedByAnAssistiveToolAsksThePageBeingLeft)
{
    MakeSheet();
    showSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    QAccessibleInterface *tabs = QAccessible::queryAccessibleInterface(sheet->findChild<QTabBar *>());
    ASSERT_NE(tabs, nullptr);
    QAccessibleInterface *temperature = tabs->child(3);
    ASSERT_NE(temperature, nullptr);
    ASSERT_EQ(temperature->text(QAccessible::Name).toStdString(), "4. Temperature");
    auto press = [&] { temperature->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); };

    Type(1, "editLength", QStringLiteral("12x"));
    press();
    EXPECT_EQ(desktop.MessageTexts(), QStringList{"Please enter a number."});
    EXPECT_EQ(sheet->activeIndex(), 1);
    EXPECT_EQ(Tabs()->currentIndex(), 1);
    EXPECT_EQ(Tabs()->currentWidget(), sheet->geometryPage());

    Type(1, "editLength", QStringLiteral("36"));
    press();
    EXPECT_EQ(sheet->activeIndex(), 3);
    EXPECT_EQ(Tabs()->currentWidget(), sheet->temperaturePage());
    EXPECT_TRUE(sheet->temperaturePage()->isInitialized()) << "the page was made active, not only shown";
}

} // namespace
