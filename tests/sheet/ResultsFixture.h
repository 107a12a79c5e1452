#pragma once
// A tank property sheet over the test application, with the default units
// and the default output font, ready to show its Results page.

#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "SampleTanks.h"
#include "UiFixture.h"
#include "sheet/ResultsPage.h"
#include "sheet/TankSheet.h"

class ResultsFixture : public UiFixture {
protected:
    static constexpr int ResultsPageIndex = 4;

    void SetUp() override
    {
        UiFixture::SetUp();
        app->preferences().setUnits({2, 5, 2, 2, 1, 1}, false);
        app->preferences().loadOutputWindow();
        app->preferences().loadOutputFont(app->displayDpi());
    }
    void TearDown() override
    {
        sheet.reset();
        UiFixture::TearDown();
    }

    // A sheet whose pages hold `tank`, as after opening it.
    void MakeSheet(const Tank &tank)
    {
        app->document().setTank(tank);
        sheet = std::make_unique<TankSheet>(*app);
        sheet->loadAllPages();
    }
    void ShowResults() { ASSERT_TRUE(sheet->setActivePage(ResultsPageIndex)); }

    ResultsPage *Page() const { return sheet->resultsPage(); }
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
