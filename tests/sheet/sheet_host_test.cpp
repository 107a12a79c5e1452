// The sheet over the test host: this program links the sheet's library
// and the test host without the application's, so the link itself shows
// that the sheet needs nothing but what SheetHost, its document and
// preferences and OutputView give it.

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include "FakeDesktop.h"
#include "MemoryProfileStore.h"
#include "SheetTestHost.h"
#include "platform/Preferences.h"
#include "sheet/GeometryPage.h"
#include "sheet/ResultsPage.h"
#include "sheet/TankDocument.h"
#include "sheet/TankSheet.h"

namespace {

QString LengthShown(const TankSheet &sheet)
{
    return sheet.geometryPage()->findChild<QLineEdit *>(QStringLiteral("editLength"))->text();
}

// The sheet hears of a tank begun or opened, and of other units, only
// through the document's and the preferences' signals.
TEST(SheetHostTest, PagesFollowTheDocumentAndTheUnitChoice)
{
    MemoryProfileStore profile;
    FakeDesktop desktop;
    SheetTestHost host(profile, desktop);
    host.preferences().setUnits(UnitChoice{}); // inches
    auto sheet = std::make_unique<TankSheet>(host);
    ASSERT_TRUE(sheet->setActivePage(1));

    Tank tank;
    tank = Tank::newTank();
    tank.length = 0.6096; // 24 in
    host.document().load(tank);
    EXPECT_NEAR(LengthShown(*sheet).toDouble(), 24.0, 1e-6);

    // Loaded again unchanged: what was typed and never committed goes.
    sheet->geometryPage()
        ->findChild<QLineEdit *>(QStringLiteral("editLength"))
        ->setText(QStringLiteral("30"));
    host.document().load(tank);
    EXPECT_NEAR(LengthShown(*sheet).toDouble(), 24.0, 1e-6);

    UnitChoice centimetres;
    centimetres.length = UnitCode::Centimeters;
    host.preferences().setUnits(centimetres);
    EXPECT_NEAR(LengthShown(*sheet).toDouble(), 60.96, 1e-6);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST(SheetHostTest, ResultsPageDrivesTheViewItsHostMadeAndHidesItBeforeItGoes)
{
    MemoryProfileStore profile;
    FakeDesktop desktop;
    SheetTestHost host(profile, desktop);
    host.preferences().setOutputFont(FontChoice{"DejaVu Sans Mono", -13, 0, false}, 100);
    host.preferences().setOutputWindowWanted(true);
    Tank tank;
    tank = Tank::newTank();
    host.document().setTank(tank);
    auto sheet = std::make_unique<TankSheet>(host);
    EXPECT_TRUE(host.viewOwners.isEmpty()) << "the view comes with the page's first display";

    ASSERT_TRUE(sheet->setActivePage(4));
    ASSERT_EQ(host.viewOwners, QList<QWidget *>{sheet->resultsPage()})
        << "one view, owned by the Results page";
    EXPECT_EQ(host.viewLog, (QStringList{"reset", "font DejaVu Sans Mono", "shown"}));
    EXPECT_EQ(host.view->text(), ResultsPage::Prompt);

    sheet->resultsPage()->findChild<QPushButton *>(QStringLiteral("btnCalculate"))->click();
    EXPECT_NE(host.view->text(), ResultsPage::Prompt);
    EXPECT_EQ(host.view->text(), sheet->resultsPage()->results());

    host.preferences().setOutputWindowWanted(false);
    EXPECT_EQ(host.viewLog.last(), QStringLiteral("hidden"));
    host.preferences().setOutputFont(FontChoice{"DejaVu Serif", -13, 0, false}, 100);
    EXPECT_EQ(host.viewLog.last(), QStringLiteral("font DejaVu Serif"));

    host.viewLog.clear();
    sheet.reset();
    EXPECT_EQ(host.viewLog, (QStringList{"hidden", "destroyed"}))
        << "hidden while whole, then taken by its parent";
    EXPECT_TRUE(host.view.isNull());
    EXPECT_TRUE(desktop.messages.empty());
}

} // namespace
