// The Substrate page: the substrate buttons and their hints, the depth, its
// range and its conversion when the length unit changes.

#include "PagesTest.h"

namespace {

using CaseTable::PrintTo;

TEST_F(PagesTest, SubstrateHintFollowsClicksAndTheDepthField)
{
    MakeSheet();
    showSheet();
    ASSERT_TRUE(sheet->setActivePage(2));
    EXPECT_EQ(Hint(2), LargeRockHint) << "after the first show";
    Click(2, "radioSand");
    EXPECT_EQ(Hint(2), SandHint);
    Find<QLineEdit>(2, "editDepth")->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(Hint(2), DepthHint);
    Click(2, "radioSand");
    EXPECT_EQ(Hint(2), SandHint);
}

TEST_F(PagesTest, SubstrateLoadSwitchesValuesButKeepsTheHint)
{
    setUnits(Centimeters, Fahrenheit);
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(2));
    Click(2, "radioSand");
    EditTank([&](Tank &tank) {
        tank.substrate = Substrate{4};
        tank.substrateDepth = 0.05;
    });
    sheet->loadAllPages();
    EXPECT_TRUE(Checked(2, "radioCrushedCoral"));
    EXPECT_EQ(Str(2, "editDepth"), "5");
    EXPECT_EQ(Hint(2), SandHint);
}

TEST_F(PagesTest, SubstrateDepthFocusWithBadTextShowsTheHeldDepth)
{
    EditTank([&](Tank &tank) { tank.substrateDepth = 0.0762; });
    MakeSheet();
    showSheet();
    ASSERT_TRUE(sheet->setActivePage(2));
    const std::string held = Str(2, "editDepth");
    auto *depth = Find<QLineEdit>(2, "editDepth");
    depth->setText(QStringLiteral("three"));
    depth->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(desktop.MessageTexts(), QStringList{"Please enter a number."});
    EXPECT_EQ(Str(2, "editDepth"), held);
    EXPECT_EQ(Hint(2), DepthHint);
}

TEST_F(PagesTest, SubstrateClickKeepsTypedDepthOrIsRefused)
{
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(2));
    Type(2, "editDepth", QStringLiteral("2.5"));
    Click(2, "radioSand");
    EXPECT_EQ(Str(2, "editDepth"), "2.5");

    Type(2, "editDepth", QStringLiteral("-1"));
    Click(2, "radioCrushedCoral");
    EXPECT_EQ(desktop.MessageTexts(), QStringList{"Please enter a number between 0 and 10000."});
    EXPECT_TRUE(Checked(2, "radioSand"));
    EXPECT_EQ(Str(2, "editDepth"), "-1");
    EXPECT_EQ(Hint(2), SandHint);
}

TEST_F(PagesTest, SubstrateDepthRange)
{
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(2));
    for (const char *good : {"0", "10000"}) {
        Type(2, "editDepth", QString::fromLatin1(good));
        EXPECT_TRUE(sheet->setActivePage(3)) << good;
        ASSERT_TRUE(sheet->setActivePage(2));
    }
    for (const char *bad : {"-0.5", "10001"}) {
        Type(2, "editDepth", QString::fromLatin1(bad));
        EXPECT_FALSE(sheet->setActivePage(3)) << bad;
    }
    EXPECT_EQ(desktop.messages.size(), 2u);
}

TEST_F(PagesTest, SubstrateUnitChangeConvertsAShownPageEvenWhenInactive)
{
    EditTank([&](Tank &tank) { tank.substrateDepth = 0.0254 * 3; });
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(2));
    ASSERT_TRUE(sheet->setActivePage(0));
    setUnits(Millimeters, Fahrenheit);
    EXPECT_EQ(Str(2, "labelDepthUnit"), "mm");
    EXPECT_NEAR(text(2, "editDepth").toDouble(), 76.2, 1e-9);
}

// A units change reads the Substrate page before it shows the new unit: a
// depth typed but not yet read is taken into the document in the unit it
// was typed in; text that does not read gives way to the document's depth;
// a number out of range is taken all the same. Inches to centimetres:
// x 0.02539999999997257 x 100.

struct TypedDepthCase {
    const char *name;
    const char *typed;
    const char *message; // empty: none
    const char *shown;
    double committed; // metres, in the record once the units have changed
};

class SubstrateTypedDepthTest : public PagesTest, public ::testing::WithParamInterface<TypedDepthCase> {};

TEST_P(SubstrateTypedDepthTest, UnitChangeReadsTheTypedDepthFirst)
{
    const TypedDepthCase &c = GetParam();
    EditTank([&](Tank &tank) { tank.substrateDepth = 0.0508; }); // 2 inches
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(2));
    Type(2, "editDepth", QString::fromLatin1(c.typed));

    setUnits(Centimeters, Fahrenheit);

    EXPECT_EQ(desktop.MessageTexts().join(QLatin1Char('|')).toStdString(), c.message);
    EXPECT_EQ(Str(2, "editDepth"), c.shown);
    EXPECT_EQ(Str(2, "labelDepthUnit"), "cm");
    EXPECT_NEAR(host.document().tank().substrateDepth, c.committed, 1e-12);
    desktop.messages.clear();
    sheet->commitPages();
    EXPECT_NEAR(host.document().tank().substrateDepth, c.committed, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Texts, SubstrateTypedDepthTest,
                         ::testing::Values(TypedDepthCase{"NumberIsReadThenConverted", "3", "",
                                                          "7.61999999999177", 0.0762},
                                           TypedDepthCase{"UnreadableTextGivesWayToTheHeldDepth", "3x",
                                                          "Please enter a number.", "5.08", 0.0508},
                                           TypedDepthCase{"OutOfRangeNumberIsHeldAndConverted", "-1",
                                                          "Please enter a number between 0 and 10000.",
                                                          "-2.53999999999726", -0.0254}),
                         CaseTable::Name());

const Choices Coral{0, 0, 0, 4}, Sand{0, 0, 0, 3};

const HintCase HintCases[] = {
    {"Hint208LargeRockClickedOnACoralTank", Coral, 2, "radioLargeRock", LargeRockHint},
    {"Hint209MediumRockClicked", {}, 2, "radioMediumRock", MediumRockHint},
    {"Hint210SmallRockClicked", {}, 2, "radioSmallRock", SmallRockHint},
    {"Hint211SandClicked", {}, 2, "radioSand", SandHint},
    {"Hint212CrushedCoralClicked", {}, 2, "radioCrushedCoral", CoralHint},
    {"Hint213DepthFieldFocused", {}, 2, "editDepth", DepthHint},
};

INSTANTIATE_TEST_SUITE_P(Pages, HintTest, ::testing::ValuesIn(HintCases), CaseTable::Name());

const ChoiceCase ChoiceCases[] = {
    {"SubstrateAsRecorded", Sand, 2, nullptr, "radioSand", false},
    {"SubstrateOtherThanRecorded", Sand, 2, nullptr, "radioCrushedCoral", true},
    {"SubstrateBackToTheFirstChoice", Sand, 2, "radioSmallRock", "radioSand", true},
    {"SubstrateChosenAgain", Sand, 2, "radioMediumRock", "radioMediumRock", false},
};

INSTANTIATE_TEST_SUITE_P(Clicks, ChoiceModifiedTest, ::testing::ValuesIn(ChoiceCases), CaseTable::Name());

INSTANTIATE_TEST_SUITE_P(Pages, TabOrderTest,
                         ::testing::Values(TabOrderCase{"Substrate", 2, nullptr,
                                                        "radioLargeRock editDepth btnNext btnPrev"},
                                           TabOrderCase{"SubstrateStopsAtTheButtonChosen", 2, "radioSand",
                                                        "radioSand editDepth btnNext btnPrev"}),
                         CaseTable::Name());

} // namespace
