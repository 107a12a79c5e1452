#pragma once
// A tank property sheet over the test host, with the default units and the
// default output font, ready to show its Results page.

#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "SampleTanks.h"
#include "SheetFixture.h"
#include "sheet/ResultsPage.h"
#include "sheet/TankSheet.h"

class ResultsFixture : public SheetFixture {
protected:
    static constexpr int ResultsPageIndex = 4;

    void SetUp() override
    {
        SheetFixture::SetUp();
        host.preferences().setUnits({2, 5, 2, 2, 1, 1});
        host.preferences().loadOutputWindow();
        host.preferences().loadOutputFont(desktop.screenDpiY());
    }
    void TearDown() override
    {
        sheet.reset();
        SheetFixture::TearDown();
    }

    // A sheet whose pages hold `tank`, as after opening it.
    void MakeSheet(const Tank &tank)
    {
        host.document().setTank(tank);
        sheet = std::make_unique<TankSheet>(host);
        sheet->loadAllPages();
    }
    void ShowResults() { ASSERT_TRUE(sheet->setActivePage(ResultsPageIndex)); }

    ResultsPage *Page() const { return sheet->resultsPage(); }
    // The output window the page drives, as the host made it; null before
    // the page's first display.
    RecordingOutputView *View() const { return dynamic_cast<RecordingOutputView *>(Page()->outputView()); }
    QString BoxText() const { return Page()->findChild<QPlainTextEdit *>("editResults")->toPlainText(); }
    QPushButton *Button(const char *name) const { return Page()->findChild<QPushButton *>(name); }
    // What the box shows for report bytes.
    static QString Shown(const std::string &report)
    {
        return QString::fromLatin1(report.data(), qsizetype(report.size()))
            .replace(QLatin1String("\r\n"), "\n");
    }

    std::unique_ptr<TankSheet> sheet;
};
