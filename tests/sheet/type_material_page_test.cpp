// The Type/Material page: the water type and the material, their hints, and
// when a click marks the tank modified.

#include "PagesTest.h"

namespace {

using CaseTable::PrintTo;

TEST_F(PagesTest, TypePageHintFollowsTheOrderOfCalls)
{
    // The page is first shown when the sheet is made, from its initial
    // values; the load that follows leaves the material's hint.
    sheet = std::make_unique<TankSheet>(host);
    EXPECT_EQ(Hint(0), FreshHint) << "after the first show";
    sheet->loadAllPages();
    EXPECT_EQ(Hint(0), GlassHint) << "after the new tank is loaded";

    EditTank([&](Tank &tank) {
        tank.waterType = WaterType{2};
        tank.material = Material{1};
    });
    sheet->loadAllPages();
    EXPECT_EQ(Hint(0), AcrylicHint) << "after a load";
    EXPECT_TRUE(Checked(0, "radioSaltwater"));
    EXPECT_TRUE(Checked(0, "radioAcrylic"));

    sheet->commitPages();
    EXPECT_EQ(Hint(0), AcrylicHint) << "a commit reads, and shows nothing new";

    Click(0, "radioBrackish");
    EXPECT_EQ(Hint(0), BrackishHint) << "after a click";
}

TEST_F(PagesTest, TypePageClickWritesTheRecord)
{
    MakeSheet();
    Click(0, "radioFreshwater");
    EXPECT_FALSE(host.document().isModified()) << "the record already says fresh water";
    EXPECT_EQ(Hint(0), FreshHint);

    Click(0, "radioBrackish");
    EXPECT_TRUE(host.document().isModified());
    EXPECT_EQ(Hint(0), BrackishHint);
    EXPECT_EQ(codeOf(host.document().tank().waterType), 1);
}

TEST_F(PagesTest, TypePageLoadsUnsetCodesWithNoButtonChecked)
{
    MakeSheet();
    Click(0, "radioAcrylic");
    EditTank([&](Tank &tank) {
        tank.waterType = WaterType{-1};
        tank.material = Material{-1};
    });
    sheet->loadAllPages();
    for (const char *button :
         {"radioFreshwater", "radioBrackish", "radioSaltwater", "radioGlass", "radioAcrylic"})
        EXPECT_FALSE(Checked(0, button)) << button;
    EXPECT_EQ(Hint(0), AcrylicHint) << "the hint stays as it was";
    sheet->commitPages();
    EXPECT_EQ(codeOf(host.document().tank().waterType), -1);
    EXPECT_EQ(codeOf(host.document().tank().material), -1);
}

const Choices Salt{2, 0, 0, 0}, AcrylicTank{0, 1, 0, 0};

const HintCase HintCases[] = {
    {"Hint203GlassClickedOnAnAcrylicTank", AcrylicTank, 0, "radioGlass", GlassHint},
    {"Hint204AcrylicClicked", {}, 0, "radioAcrylic", AcrylicHint},
    {"Hint205FreshwaterClickedOnASaltTank", Salt, 0, "radioFreshwater", FreshHint},
    {"Hint206BrackishClicked", {}, 0, "radioBrackish", BrackishHint},
    {"Hint207SaltwaterClicked", {}, 0, "radioSaltwater", SaltHint},
};

INSTANTIATE_TEST_SUITE_P(Pages, HintTest, ::testing::ValuesIn(HintCases), CaseTable::Name());

const ChoiceCase ChoiceCases[] = {
    {"WaterAsRecorded", {}, 0, nullptr, "radioFreshwater", false},
    {"WaterOtherThanRecorded", {}, 0, nullptr, "radioSaltwater", true},
    {"WaterBackToTheFirstChoice", {}, 0, "radioBrackish", "radioFreshwater", true},
    {"WaterChosenAgain", {}, 0, "radioBrackish", "radioBrackish", false},
    {"MaterialAsRecorded", AcrylicTank, 0, nullptr, "radioAcrylic", false},
    {"MaterialOtherThanRecorded", AcrylicTank, 0, nullptr, "radioGlass", true},
    {"MaterialBackToTheFirstChoice", AcrylicTank, 0, "radioGlass", "radioAcrylic", true},
    {"MaterialChosenAgain", {}, 0, "radioAcrylic", "radioAcrylic", false},
};

INSTANTIATE_TEST_SUITE_P(Clicks, ChoiceModifiedTest, ::testing::ValuesIn(ChoiceCases), CaseTable::Name());

INSTANTIATE_TEST_SUITE_P(Pages, TabOrderTest,
                         ::testing::Values(TabOrderCase{"TypeAndMaterial", 0, nullptr,
                                                        "radioFreshwater radioGlass btnNext"}),
                         CaseTable::Name());

} // namespace
