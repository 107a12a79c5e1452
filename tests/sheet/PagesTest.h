#pragma once
// The fixture the tests of the entry pages share, and the tables every page
// fills with rows of its own: each page's test file instantiates HintTest,
// ChoiceModifiedTest and TabOrderTest with its cases, and says so where a
// page has none for a table. One test program includes this header once.

#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "CaseTable.h"
#include "PagesFixture.h"

namespace {

using CaseTable::PrintTo;

// The choices of a tank that the tests vary; the rest is the new tank.
struct Choices {
    int water = 0, material = 0, shape = 0, substrate = 0;
};

class PagesTest : public PagesFixture {
public:
    void Choose(const Choices &choices)
    {
        EditTank([&](Tank &tank) {
            tank.waterType = WaterType{choices.water};
            tank.material = Material{choices.material};
            tank.shape = Shape{choices.shape};
            tank.substrate = Substrate{choices.substrate};
        });
    }
    bool Checked(int page, const char *button) const
    {
        return Find<QAbstractButton>(page, button)->isChecked();
    }
    std::string Str(int page, const char *name) const { return text(page, name).toStdString(); }
};

// Every hint, whole, with the user's step that brings it up. The tank is
// chosen so that the hint is not already on show before the step.

struct HintCase {
    const char *name;
    Choices tank;
    int page;
    const char *control; // clicked: a button, or a field, which so gets the focus
    const std::string &text;
};

class HintTest : public PagesTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintTest, ShowsTheWholeText)
{
    const HintCase &c = GetParam();
    Choose(c.tank);
    MakeSheet();
    showSheet();
    ASSERT_TRUE(sheet->setActivePage(c.page));
    ASSERT_NE(Hint(c.page), c.text) << "already on show before the step";
    Click(c.page, c.control);
    EXPECT_EQ(Hint(c.page), c.text);
}

// A click writes its choice to the record at once, and marks the tank
// modified when the record held another. Where an earlier click comes
// first, the flag is cleared after it so that only the second click counts:
// going back to the first choice is a change again, choosing the same
// button twice is not.

struct ChoiceCase {
    const char *name;
    Choices tank;
    int page;
    const char *earlier; // nullptr: none
    const char *button;
    bool modified;
};

class ChoiceModifiedTest : public PagesTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceModifiedTest, WritesTheRecordAndMarksModifiedOnlyForAChange)
{
    const ChoiceCase &c = GetParam();
    Choose(c.tank);
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(c.page));
    if (c.earlier) {
        Click(c.page, c.earlier);
        ASSERT_TRUE(host.document().isModified()) << "the earlier click chose something new";
        host.document().setModified(false);
    }
    Click(c.page, c.button);
    EXPECT_TRUE(Checked(c.page, c.button));
    EXPECT_EQ(host.document().isModified(), c.modified);
    sheet->loadAllPages();
    EXPECT_TRUE(Checked(c.page, c.button)) << "the record holds the choice";
}

// Tab walks each page's controls in dialog order, then comes back to the
// tabs: one stop for each radio group, disabled controls skipped.

struct TabOrderCase {
    const char *name;
    int page;
    const char *clicked; // nullptr: none; a click gives its button the focus
    const char *stops;
};

class TabOrderTest : public PagesTest, public ::testing::WithParamInterface<TabOrderCase> {};

TEST_P(TabOrderTest, TabWalksTheControlsInDialogOrder)
{
    const TabOrderCase &c = GetParam();
    MakeSheet();
    showSheet();
    ASSERT_TRUE(sheet->setActivePage(c.page));
    if (c.clicked)
        Click(c.page, c.clicked);
    auto *tabs = sheet->findChild<QTabBar *>();
    tabs->setFocus(Qt::OtherFocusReason);
    QStringList stops;
    for (int step = 0; step < 20; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        if (focus == tabs || !focus)
            break;
        stops << focus->objectName();
    }
    EXPECT_EQ(stops.join(QLatin1Char(' ')).toStdString(), c.stops);
    EXPECT_EQ(QApplication::focusWidget(), tabs) << "the walk comes back to the tabs";
    EXPECT_EQ(sheet->activeIndex(), c.page);
    EXPECT_TRUE(desktop.messages.empty());
}

} // namespace
