// Keys and clicks on the pages that must leave the user's entries and
// choices where the user put them: the refused width on the Geometry page,
// the arrow keys in a radio group, the hint after a refused focus change,
// and a page's Alt+letter against the main window's menus.

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>

#include "CaseTable.h"
#include "PagesFixture.h"
#include "ShellFixture.h"
#include "app/RWForm.h"

namespace {

using CaseTable::PrintTo;

constexpr int GeometryPage = 1, SubstratePage = 2, TemperaturePage = 3;

class PageKeysTest : public PagesFixture {
public:
    QWidget *Focus() const { return QApplication::focusWidget(); }
};

// A circular tank whose hidden width is out of range: the Rectangular click
// goes ahead to bring the width into reach, and must not throw away what
// was typed into the fields around it.
TEST_F(PageKeysTest, RevealingARefusedWidthKeepsTheOtherTypedFields)
{
    SetUnits(Meters, Fahrenheit);
    EditTank([&](CTankInfo &tank) {
        tank.m_nShape = 2;
        tank.m_dWidth = 10.5;
    });
    MakeSheet();
    ShowSheet();
    ASSERT_TRUE(sheet->SetActivePage(GeometryPage));
    SetUnits(Millimeters, Fahrenheit);
    Type(GeometryPage, "editLength", QStringLiteral("400"));
    Type(GeometryPage, "editWall", QStringLiteral("7"));

    Click(GeometryPage, "radioRectangular");
    EXPECT_EQ(desktop.MessageTexts(), QStringList{"Please enter a number between 0 and 10000."});
    EXPECT_EQ(Text(GeometryPage, "editWall").toStdString(), "7");
    EXPECT_EQ(Text(GeometryPage, "editLength").toStdString(), "400");
    EXPECT_EQ(Focus(), Find<QLineEdit>(GeometryPage, "editWidth"));

    Type(GeometryPage, "editWidth", QStringLiteral("300"));
    ASSERT_TRUE(sheet->SetActivePage(SubstratePage));
    sheet->OnCommitPages();
    EXPECT_DOUBLE_EQ(app->Document().Tank().m_dWallThickness, 0.007);
    EXPECT_DOUBLE_EQ(app->Document().Tank().m_dLength, 0.4);
    EXPECT_DOUBLE_EQ(app->Document().Tank().m_dWidth, 0.3);
}

struct ArrowCase {
    const char *name;
    int page;
    const char *from;
    Qt::Key key;
    const char *to;
};

class GroupArrowTest : public PageKeysTest, public ::testing::WithParamInterface<ArrowCase> {};

// The substrate buttons stand in two columns (three rocks, then sand and
// coral), so going by position on the screen skips or strands buttons.
TEST_P(GroupArrowTest, ArrowMovesInGroupOrderAndChecks)
{
    const ArrowCase &c = GetParam();
    MakeSheet();
    ShowSheet();
    ASSERT_TRUE(sheet->SetActivePage(c.page));
    Click(c.page, c.from);
    auto *from = Find<QAbstractButton>(c.page, c.from);
    from->setFocus(Qt::TabFocusReason);

    QTest::keyClick(from, c.key);
    auto *to = Find<QAbstractButton>(c.page, c.to);
    EXPECT_EQ(Focus(), to);
    EXPECT_TRUE(to->isChecked());
    EXPECT_EQ(to->group()->checkedButton(), to);
}

INSTANTIATE_TEST_SUITE_P(Keys, GroupArrowTest,
                         ::testing::Values(ArrowCase{"DownFromSmallRockToSand", SubstratePage,
                                                     "radioSmallRock", Qt::Key_Down, "radioSand"},
                                           ArrowCase{"UpFromSandToSmallRock", SubstratePage, "radioSand",
                                                     Qt::Key_Up, "radioSmallRock"},
                                           ArrowCase{"RightFromMediumToSmallRock", SubstratePage,
                                                     "radioMediumRock", Qt::Key_Right, "radioSmallRock"},
                                           ArrowCase{"LeftFromSandToSmallRock", SubstratePage, "radioSand",
                                                     Qt::Key_Left, "radioSmallRock"},
                                           ArrowCase{"DownFromCoralWrapsToLargeRock", SubstratePage,
                                                     "radioCrushedCoral", Qt::Key_Down, "radioLargeRock"},
                                           ArrowCase{"UpFromLargeRockWrapsToCoral", SubstratePage,
                                                     "radioLargeRock", Qt::Key_Up, "radioCrushedCoral"},
                                           ArrowCase{"DownFromCircularWrapsToRectangular", GeometryPage,
                                                     "radioCircular", Qt::Key_Down, "radioRectangular"}),
                         CaseTable::Name());

// The arrow is a click: the tank counts as changed only for a substrate the
// record does not hold, and a depth that does not read refuses the move.
TEST_F(PageKeysTest, ArrowGoesThroughTheSubstrateClick)
{
    EditTank([&](CTankInfo &tank) { tank.m_nSubstrate = 3; });
    MakeSheet();
    ShowSheet();
    ASSERT_TRUE(sheet->SetActivePage(SubstratePage));
    auto *small = Find<QAbstractButton>(SubstratePage, "radioSmallRock");
    small->setFocus(Qt::TabFocusReason);
    QTest::keyClick(small, Qt::Key_Down);
    EXPECT_TRUE(Find<QAbstractButton>(SubstratePage, "radioSand")->isChecked());
    EXPECT_FALSE(app->Document().IsModified()) << "the record already says sand";
    EXPECT_EQ(Hint(SubstratePage), SandHint);

    Type(SubstratePage, "editDepth", QStringLiteral("deep"));
    QTest::keyClick(Focus(), Qt::Key_Down);
    EXPECT_EQ(desktop.MessageTexts(), QStringList{"Please enter a number."});
    EXPECT_TRUE(Find<QAbstractButton>(SubstratePage, "radioSand")->isChecked());
    EXPECT_FALSE(Find<QAbstractButton>(SubstratePage, "radioCrushedCoral")->isChecked());
    EXPECT_EQ(Focus(), Find<QLineEdit>(SubstratePage, "editDepth"));
    EXPECT_EQ(app->Document().Tank().m_nSubstrate, 3);
}

struct FocusCase {
    const char *name;
    const char *badField;
    const char *badText;
    const char *entered;
    const char *message;
    const std::string *hint;
};

class RefusedFocusTest : public PageKeysTest, public ::testing::WithParamInterface<FocusCase> {};

// Moving into one temperature field reads both; when the other one fails,
// the focus goes there and so must the hint.
TEST_P(RefusedFocusTest, HintFollowsTheFieldThatKeepsTheFocus)
{
    const FocusCase &c = GetParam();
    MakeSheet();
    ShowSheet();
    ASSERT_TRUE(sheet->SetActivePage(TemperaturePage));
    Type(TemperaturePage, c.badField, QString::fromLatin1(c.badText));

    Find<QLineEdit>(TemperaturePage, c.entered)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(desktop.MessageTexts(), QStringList{QString::fromLatin1(c.message)});
    EXPECT_EQ(Focus(), Find<QLineEdit>(TemperaturePage, c.badField));
    EXPECT_EQ(Hint(TemperaturePage), *c.hint);
}

INSTANTIATE_TEST_SUITE_P(Fields, RefusedFocusTest,
                         ::testing::Values(FocusCase{"UnreadableAirWhenEnteringWater", "editAir", "warm",
                                                     "editWater", "Please enter a number.", &AirHint},
                                           FocusCase{"WaterOutOfRangeWhenEnteringAir", "editWater", "101",
                                                     "editAir", "Please enter a number between 32 and 100.",
                                                     &WaterHint}),
                         CaseTable::Name());

// The desktop program with a new tank open and the focus in its sheet.
class MnemonicTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        Start();
        form->OnNewTank();
        app->Document().SetModified(false);
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        sheet = form->Sheet();
        ASSERT_NE(sheet, nullptr);
    }
    void TearDown() override
    {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        ShellFixture::TearDown();
    }

    template <class T> T *Find(const char *name) const
    {
        T *widget = sheet->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static QWidget *Focus() { return QApplication::focusWidget(); }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Focus(), key, modifiers);
    }

    CTankPropSheet *sheet = nullptr;
};

TEST_F(MnemonicTest, PageMnemonicWinsOverTheSettingsMenu)
{
    Find<QWidget>("radioFreshwater")->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    auto *salt = Find<QAbstractButton>("radioSaltwater");
    EXPECT_TRUE(salt->isChecked());
    EXPECT_EQ(Focus(), salt);
    EXPECT_TRUE(app->Document().IsModified()) << "the click handler ran";
    Press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "nor on the second press";

    // From the tab bar too: it belongs to the sheet.
    Find<QAbstractButton>("radioFreshwater")->click();
    sheet->findChild<QTabBar *>()->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(salt->isChecked());
}

struct ClashCase {
    const char *name;
    int page;
    Qt::Key key;
    const char *gainsFocus;
};

class MnemonicClashTest : public MnemonicTest, public ::testing::WithParamInterface<ClashCase> {};

// The frame's "&Tools" menu clashes with a group box on page 1 and a field's
// label on page 2: the page keeps both.
TEST_P(MnemonicClashTest, GroupBoxesAndLabelsWinToo)
{
    const ClashCase &c = GetParam();
    ASSERT_TRUE(sheet->SetActivePage(c.page));
    // Qt takes turns among the owners of an ambiguous key, so two presses
    // reach the menu whichever owner comes first.
    for (int press = 1; press <= 2; ++press) {
        sheet->findChild<QTabBar *>()->setFocus(Qt::TabFocusReason);
        Press(c.key, Qt::AltModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "press " << press;
        EXPECT_EQ(Focus(), Find<QWidget>(c.gainsFocus)) << "press " << press;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, MnemonicClashTest,
    ::testing::Values(ClashCase{"GroupBoxHandsTheFocusToItsCheckedButton", 0, Qt::Key_T, "radioFreshwater"},
                      ClashCase{"LabelHandsTheFocusToItsField", GeometryPage, Qt::Key_T, "editWall"}),
    CaseTable::Name());

TEST_F(MnemonicTest, MenuBarStaysReachableWithF10AndAltAlone)
{
    Find<QWidget>("radioFreshwater")->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), frame->FileMenu());
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape);

    Find<QWidget>("radioFreshwater")->setFocus(Qt::TabFocusReason);
    QTest::keyPress(Focus(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(Focus(), Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(Focus(), frame->menuBar());
    ASSERT_NE(frame->menuBar()->activeAction(), nullptr);
    EXPECT_EQ(frame->menuBar()->activeAction()->text().toStdString(), "&File");
}

} // namespace
