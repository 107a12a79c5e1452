// Keys and clicks on the pages that must leave the user's entries and
// choices where the user put them: the refused width on the Geometry page,
// the arrow keys in a radio group and the hint after a refused focus change.

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include "CaseTable.h"
#include "PagesFixture.h"

namespace {

using CaseTable::PrintTo;

constexpr int GeometryPageIndex = 1, SubstratePageIndex = 2, TemperaturePageIndex = 3;

class PageKeysTest : public PagesFixture {
public:
    QWidget *Focus() const { return QApplication::focusWidget(); }
};

// A circular tank whose hidden width is out of range: the Rectangular click
// goes ahead to bring the width into reach, and must not throw away what
// was typed into the fields around it.
TEST_F(PageKeysTest, RevealingARefusedWidthKeepsTheOtherTypedFields)
{
    setUnits(Meters, Fahrenheit);
    EditTank([&](Tank &tank) {
        tank.shape = Shape{2};
        tank.width = 10.5;
    });
    MakeSheet();
    showSheet();
    ASSERT_TRUE(sheet->setActivePage(GeometryPageIndex));
    setUnits(Millimeters, Fahrenheit);
    Type(GeometryPageIndex, "editLength", QStringLiteral("400"));
    Type(GeometryPageIndex, "editWall", QStringLiteral("7"));

    Click(GeometryPageIndex, "radioRectangular");
    EXPECT_EQ(desktop.MessageTexts(), QStringList{"Please enter a number between 0 and 10000."});
    EXPECT_EQ(text(GeometryPageIndex, "editWall").toStdString(), "7");
    EXPECT_EQ(text(GeometryPageIndex, "editLength").toStdString(), "400");
    EXPECT_EQ(Focus(), Find<QLineEdit>(GeometryPageIndex, "editWidth"));

    Type(GeometryPageIndex, "editWidth", QStringLiteral("300"));
    ASSERT_TRUE(sheet->setActivePage(SubstratePageIndex));
    sheet->commitPages();
    EXPECT_DOUBLE_EQ(host.document().tank().wallThickness, 0.007);
    EXPECT_DOUBLE_EQ(host.document().tank().length, 0.4);
    EXPECT_DOUBLE_EQ(host.document().tank().width, 0.3);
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
    showSheet();
    ASSERT_TRUE(sheet->setActivePage(c.page));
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
                         ::testing::Values(ArrowCase{"DownFromSmallRockToSand", SubstratePageIndex,
                                                     "radioSmallRock", Qt::Key_Down, "radioSand"},
                                           ArrowCase{"UpFromSandToSmallRock", SubstratePageIndex, "radioSand",
                                                     Qt::Key_Up, "radioSmallRock"},
                                           ArrowCase{"RightFromMediumToSmallRock", SubstratePageIndex,
                                                     "radioMediumRock", Qt::Key_Right, "radioSmallRock"},
                                           ArrowCase{"LeftFromSandToSmallRock", SubstratePageIndex,
                                                     "radioSand", Qt::Key_Left, "radioSmallRock"},
                                           ArrowCase{"DownFromCoralWrapsToLargeRock", SubstratePageIndex,
                                                     "radioCrushedCoral", Qt::Key_Down, "radioLargeRock"},
                                           ArrowCase{"UpFromLargeRockWrapsToCoral", SubstratePageIndex,
                                                     "radioLargeRock", Qt::Key_Up, "radioCrushedCoral"},
                                           ArrowCase{"DownFromCircularWrapsToRectangular", GeometryPageIndex,
                                                     "radioCircular", Qt::Key_Down, "radioRectangular"}),
                         CaseTable::Name());

// The arrow is a click: the tank counts as changed only for a substrate the
// record does not hold, and a depth that does not read refuses the move.
TEST_F(PageKeysTest, ArrowGoesThroughTheSubstrateClick)
{
    EditTank([&](Tank &tank) { tank.substrate = Substrate{3}; });
    MakeSheet();
    showSheet();
    ASSERT_TRUE(sheet->setActivePage(SubstratePageIndex));
    auto *small = Find<QAbstractButton>(SubstratePageIndex, "radioSmallRock");
    small->setFocus(Qt::TabFocusReason);
    QTest::keyClick(small, Qt::Key_Down);
    EXPECT_TRUE(Find<QAbstractButton>(SubstratePageIndex, "radioSand")->isChecked());
    EXPECT_FALSE(host.document().isModified()) << "the record already says sand";
    EXPECT_EQ(Hint(SubstratePageIndex), SandHint);

    Type(SubstratePageIndex, "editDepth", QStringLiteral("deep"));
    QTest::keyClick(Focus(), Qt::Key_Down);
    EXPECT_EQ(desktop.MessageTexts(), QStringList{"Please enter a number."});
    EXPECT_TRUE(Find<QAbstractButton>(SubstratePageIndex, "radioSand")->isChecked());
    EXPECT_FALSE(Find<QAbstractButton>(SubstratePageIndex, "radioCrushedCoral")->isChecked());
    EXPECT_EQ(Focus(), Find<QLineEdit>(SubstratePageIndex, "editDepth"));
    EXPECT_EQ(codeOf(host.document().tank().substrate), 3);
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
    showSheet();
    ASSERT_TRUE(sheet->setActivePage(TemperaturePageIndex));
    Type(TemperaturePageIndex, c.badField, QString::fromLatin1(c.badText));

    Find<QLineEdit>(TemperaturePageIndex, c.entered)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(desktop.MessageTexts(), QStringList{QString::fromLatin1(c.message)});
    EXPECT_EQ(Focus(), Find<QLineEdit>(TemperaturePageIndex, c.badField));
    EXPECT_EQ(Hint(TemperaturePageIndex), *c.hint);
}

INSTANTIATE_TEST_SUITE_P(Fields, RefusedFocusTest,
                         ::testing::Values(FocusCase{"UnreadableAirWhenEnteringWater", "editAir", "warm",
                                                     "editWater", "Please enter a number.", &AirHint},
                                           FocusCase{"WaterOutOfRangeWhenEnteringAir", "editWater", "101",
                                                     "editAir", "Please enter a number between 32 and 100.",
                                                     &WaterHint}),
                         CaseTable::Name());

} // namespace
