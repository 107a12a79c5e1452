// The pages inside the main window: a page's Alt+letter against the
// frame's menus, and What's This on every field through the frame's Shift+F1.

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QTabBar>
#include <QWhatsThis>

#include "CaseTable.h"
#include "PageHints.h"
#include "ShellFixture.h"
#include "app/TankFormView.h"

namespace {

using CaseTable::PrintTo;

constexpr int GeometryPageIndex = 1, SubstratePageIndex = 2, TemperaturePageIndex = 3;

// The desktop program with a new tank open and the focus in its sheet.
class MnemonicTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        Start();
        form->newTank();
        app->document().setModified(false);
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        sheet = form->sheet();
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

    TankSheet *sheet = nullptr;
};

TEST_F(MnemonicTest, PageMnemonicWinsOverTheSettingsMenu)
{
    Find<QWidget>("radioFreshwater")->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    auto *salt = Find<QAbstractButton>("radioSaltwater");
    EXPECT_TRUE(salt->isChecked());
    EXPECT_EQ(Focus(), salt);
    EXPECT_TRUE(app->document().isModified()) << "the click handler ran";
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
    ASSERT_TRUE(sheet->setActivePage(c.page));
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
                      ClashCase{"LabelHandsTheFocusToItsField", GeometryPageIndex, Qt::Key_T, "editWall"}),
    CaseTable::Name());

TEST_F(MnemonicTest, MenuBarStaysReachableWithF10AndAltAlone)
{
    Find<QWidget>("radioFreshwater")->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), frame->fileMenu());
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape);

    Find<QWidget>("radioFreshwater")->setFocus(Qt::TabFocusReason);
    QTest::keyPress(Focus(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(Focus(), Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(Focus(), frame->menuBar());
    ASSERT_NE(frame->menuBar()->activeAction(), nullptr);
    EXPECT_EQ(frame->menuBar()->activeAction()->text().toStdString(), "&File");
}

// Shift+F1, then a click on a field: the field's hint, the one its page's
// hint box shows for it, comes up over it.
struct WhatsThisCase {
    const char *name;
    int page;
    const char *shape; // a shape button clicked first, or nullptr
    const char *field;
    const std::string *hint;
};

class WhatsThisTest : public MnemonicTest, public ::testing::WithParamInterface<WhatsThisCase> {};

TEST_P(WhatsThisTest, ShiftF1AndAClickShowTheFieldsHint)
{
    const WhatsThisCase &c = GetParam();
    ASSERT_TRUE(sheet->setActivePage(c.page));
    QCoreApplication::sendPostedEvents();
    if (c.shape)
        Find<QAbstractButton>(c.shape)->click();
    QWidget *field = Find<QWidget>(c.field);
    ASSERT_NE(field, nullptr);
    Press(Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(QWhatsThis::inWhatsThisMode()) << "Shift+F1 enters What's This";
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->height() / 2, field->height() / 2));
    QWidget *popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "no text came up for " << c.field;
    EXPECT_TRUE(popup->inherits("QWhatsThat"));
    EXPECT_EQ(field->whatsThis().toStdString(), *c.hint);
    QWhatsThis::hideText();
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, WhatsThisTest,
    ::testing::Values(
        WhatsThisCase{"Freshwater", 0, nullptr, "radioFreshwater", &FreshHint},
        WhatsThisCase{"Brackish", 0, nullptr, "radioBrackish", &BrackishHint},
        WhatsThisCase{"Saltwater", 0, nullptr, "radioSaltwater", &SaltHint},
        WhatsThisCase{"Glass", 0, nullptr, "radioGlass", &GlassHint},
        WhatsThisCase{"Acrylic", 0, nullptr, "radioAcrylic", &AcrylicHint},
        WhatsThisCase{"Rectangular", GeometryPageIndex, nullptr, "radioRectangular", &RectangularHint},
        WhatsThisCase{"Hexagonal", GeometryPageIndex, nullptr, "radioHexagonal", &HexagonalHint},
        WhatsThisCase{"Circular", GeometryPageIndex, nullptr, "radioCircular", &CircularHint},
        WhatsThisCase{"LengthOfARectangularTank", GeometryPageIndex, nullptr, "editLength", &RectangularHint},
        WhatsThisCase{"Width", GeometryPageIndex, nullptr, "editWidth", &RectangularHint},
        WhatsThisCase{"Height", GeometryPageIndex, nullptr, "editHeight", &RectangularHint},
        WhatsThisCase{"WallThickness", GeometryPageIndex, nullptr, "editWall", &RectangularHint},
        WhatsThisCase{"DiameterOfAHexagonalTank", GeometryPageIndex, "radioHexagonal", "editLength",
                      &HexagonalHint},
        WhatsThisCase{"HeightOfACircularTank", GeometryPageIndex, "radioCircular", "editHeight",
                      &CircularHint},
        WhatsThisCase{"LargeRock", SubstratePageIndex, nullptr, "radioLargeRock", &LargeRockHint},
        WhatsThisCase{"MediumRock", SubstratePageIndex, nullptr, "radioMediumRock", &MediumRockHint},
        WhatsThisCase{"SmallRock", SubstratePageIndex, nullptr, "radioSmallRock", &SmallRockHint},
        WhatsThisCase{"Sand", SubstratePageIndex, nullptr, "radioSand", &SandHint},
        WhatsThisCase{"CrushedCoral", SubstratePageIndex, nullptr, "radioCrushedCoral", &CoralHint},
        WhatsThisCase{"Depth", SubstratePageIndex, nullptr, "editDepth", &DepthHint},
        WhatsThisCase{"AirTemperature", TemperaturePageIndex, nullptr, "editAir", &AirHint},
        WhatsThisCase{"WaterTemperature", TemperaturePageIndex, nullptr, "editWater", &WaterHint}),
    CaseTable::Name());

} // namespace
